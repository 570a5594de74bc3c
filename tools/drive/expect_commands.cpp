// What turns a script into a test. None of these runs a frame of its own.

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "drive/script.h"
#include "drive/session.h"

namespace brisolet::drive {
namespace {

/// JSON where it is that; else a text that needs no quotes.
Json ReadValue(const std::string& text) {
    // The `false` makes a parse failure return a discarded value instead of throwing. `5` becomes
    // a number, `true` a boolean, and `Start` or an empty text a string.
    Json value = Json::parse(text, nullptr, false);
    return value.is_discarded() ? Json(text) : value;
}

std::string AsText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : ToLine(value);
}

/// A label's "5" is also the number 5.
bool Equals(const Json& actual, const Json& wanted) {
    // The first comparison lets the numbers 5 and 5.0 match although their texts differ; the
    // second lets a string match a number that is written the same way.
    return actual == wanted || AsText(actual) == AsText(wanted);
}

// An array needs one whole element that equals the wanted value, so ["Start"] lacks `Sta`. Other
// values are searched as text: `Start` has `Sta`, and 125 has 2.
bool Has(const Json& actual, const Json& wanted) {
    if (actual.is_array()) return std::ranges::any_of(actual, [&](const Json& item) { return Equals(item, wanted); });
    return AsText(actual).find(AsText(wanted)) != std::string::npos;
}

double AsNumber(const Json& value) {
    // Going through text lets a label's "12" be compared as a number. A text that isn't wholly a
    // JSON number, such as "12 s", throws.
    const Json number = ReadValue(AsText(value));
    if (!number.is_number()) throw CommandError(ToLine(value) + " is no number");
    return number;
}

struct Relation {
    std::string_view Name;
    bool (*Holds)(const Json& actual, const Json& wanted);
};

constexpr Relation kRelations[] = {
    {"is", Equals},
    {"not", [](const Json& actual, const Json& wanted) { return !Equals(actual, wanted); }},
    {"has", Has},
    {"lacks", [](const Json& actual, const Json& wanted) { return !Has(actual, wanted); }},
    {"<", [](const Json& actual, const Json& wanted) { return AsNumber(actual) < AsNumber(wanted); }},
    {">", [](const Json& actual, const Json& wanted) { return AsNumber(actual) > AsNumber(wanted); }},
};

// Takes a relation off the front if one is there, and otherwise takes nothing and means `is`.
const Relation& ReadRelation(Arguments& arguments) {
    for (const Relation& relation : kRelations) {
        // Each try reads from a copy, so a word that is no relation stays in place as the start of
        // the value. A relation counts only with something after it: `expect text has` compares
        // the text with the word "has". With no words left, Word throws that an argument is
        // missing.
        if (Arguments ahead = arguments; ahead.Word() == relation.Name && !ahead.IsEmpty()) {
            arguments = ahead;
            return relation;
        }
    }
    return kRelations[0];
}

void Expect(Session& session, Arguments& arguments, Json&) {
    const std::string field = arguments.Word();
    const Relation& relation = ReadRelation(arguments);
    // Rest keeps spaces and quotes, so `New game` works bare, and a quoted value is read as a JSON
    // string.
    const Json wanted = ReadValue(arguments.Rest());
    const Json& answer = session.LastAnswer();
    // FIELD is a JSON pointer without its leading slash: `rect/2` is the third number of `rect`.
    const Json::json_pointer path("/" + field);
    // Has to come before the reads of answer[path], because a const lookup through a pointer
    // doesn't check for a missing key.
    if (!answer.contains(path)) throw CommandError(fmt::format("no {} in {}", field, ToLine(answer)));
    if (relation.Holds(answer[path], wanted)) return;
    throw CommandError(
        fmt::format("expected {} {} {}, but it is {}", field, relation.Name, ToLine(wanted), ToLine(answer[path])));
}

void ExpectError(Session& session, Arguments& arguments, Json&) {
    const std::string text = arguments.Word();
    if (!session.ExpectError(text)) throw CommandError("no error was logged that contains: " + text);
}

void ExpectLog(Session& session, Arguments& arguments, Json&) {
    const std::string text = arguments.Word();
    const int count = session.CountLogged(text);
    // Without COUNT one matching line is enough; with it the number must be exact, so `expect-log
    // TEXT 0` demands that there be none.
    if (arguments.IsEmpty() ? count > 0 : count == arguments.Integer()) return;
    throw CommandError(fmt::format("{} lines were logged that contain: {}", count, text));
}

void Fails(Session& session, Arguments& arguments, Json& answer) {
    // The name is read from a copy, leaving the whole command for Rest. A misspelt name is refused
    // here, or it would pass for the failure that the script wants.
    if (!Command::Find(Arguments(arguments).Word())) throw CommandError("unknown command after fails");
    const std::string line = arguments.Rest();
    Json outcome = session.Execute(line);
    if (outcome["ok"]) throw CommandError("it didn't fail: " + line);
    // The inner error becomes a field of an answer that itself succeeds.
    answer["reason"] = outcome["error"];
}

const Command kExpect("expect FIELD [is|not|has|lacks|<|>] VALUE", Expect);
const Command kExpectError("expect-error TEXT", ExpectError);
const Command kExpectLog("expect-log TEXT [COUNT]", ExpectLog);
const Command kFails("fails COMMAND", Fails);

}  // namespace
}  // namespace brisolet::drive
