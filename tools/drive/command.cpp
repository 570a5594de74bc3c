/*
 * Splits a command line into typed arguments and keeps two registries: commands by name, and the
 * reports that build the answer of `state`. Both registries fill from constructors, so defining a
 * namespace-scope object is what registers it. A line's first word goes to Command::Find, and an
 * Arguments over the remainder goes to the entry's Run, which takes words off the front. Each word
 * taken shortens the view, and the text behind that view must outlive the Arguments.
 */
#include "drive/command.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/strings.h"

namespace brisolet::drive {
namespace {

// A local static, so the table exists when the first Command registers, whichever file's globals
// are built first. The keys are views into usage texts, which must therefore last as long as the
// table; string literals do.
std::map<std::string_view, const Command*>& CommandTable() {
    static std::map<std::string_view, const Command*> table;
    return table;
}

std::vector<std::function<void(Json&)>>& StateReports() {
    static std::vector<std::function<void(Json&)>> reports;
    return reports;
}

}  // namespace

Arguments::Arguments(std::string_view text) : mRest(Trim(text)) {}

std::string Arguments::Word() {
    if (IsEmpty()) throw CommandError("an argument is missing");
    std::string word;
    bool quoted = false;
    size_t at = 0;
    // A quote may open in mid-word: `a"b c"d` gives `ab cd`, and `""` gives an empty word.
    for (; at < mRest.size() && (quoted || (mRest[at] != ' ' && mRest[at] != '\t')); ++at) {
        const std::string_view pair = mRest.substr(at, 2);
        if (quoted && (pair == R"(\")" || pair == R"(\\)")) {
            word += mRest[++at];
        } else if (mRest[at] == '"') {
            quoted = !quoted;
        } else {
            word += mRest[at];
        }
    }
    if (quoted) throw CommandError("a quote is not closed");
    mRest = Trim(mRest.substr(at));
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    const auto number = ParseNumber<double>(word);
    // The finite check refuses infinities and NaN, should the parser accept their spellings.
    if (!number || !std::isfinite(*number)) throw CommandError(word + " is no number");
    return *number;
}

int Arguments::Integer() {
    const std::string word = Word();
    const auto number = ParseNumber(word);
    if (!number) throw CommandError(word + " is no whole number");
    return *number;
}

std::string Arguments::Rest() {
    return std::string(std::exchange(mRest, {}));
}

Command::Command(std::string_view usage, Action action) : Usage(usage), Run(std::move(action)) {
    const std::string_view name = usage.substr(0, usage.find(' '));
    // The table holds this object's address, so a Command must neither move nor die before the
    // last lookup.
    if (!CommandTable().emplace(name, this).second) throw std::logic_error("two commands named " + std::string(name));
}

const Command* Command::Find(std::string_view name) {
    const auto found = CommandTable().find(name);
    return found != CommandTable().end() ? found->second : nullptr;
}

StateReport::StateReport(std::function<void(Json&)> report) {
    StateReports().push_back(std::move(report));
}

void StateReport::AddAllTo(Json& answer) {
    for (const auto& report : StateReports()) report(answer);
}

}  // namespace brisolet::drive
