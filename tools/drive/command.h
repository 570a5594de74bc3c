#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brisolet::drive {

class Session;

using Json = nlohmann::ordered_json;

/// Ends a command with `"ok":false` and this text. Fields that it has put in the answer stay there.
class CommandError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// The words after a command's name, taken from left to right. Double quotes make one word of several, and
/// inside them a backslash stands before a quote or a backslash. A missing or unreadable word throws.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return mRest.empty(); }
    std::string Word();
    double Number();
    int Integer();
    double NumberOr(double absent) { return IsEmpty() ? absent : Number(); }
    int IntegerOr(int absent) { return IsEmpty() ? absent : Integer(); }
    /// The rest of the line, as it stands.
    std::string Rest();

private:
    std::string_view mRest;
};

/// An entry of the command table. Each subject's file defines its own:
///
///     void Run(Session& session, Arguments& arguments, Json&) { session.RunSeconds(arguments.Number()); }
///     const Command kRun("run SECONDS", Run);
class Command {
public:
    using Action = std::function<void(Session& session, Arguments& arguments, Json& answer)>;

    /// The usage's first word is the name. Words that the action leaves unread are an error.
    Command(std::string_view usage, Action action);
    Command(const Command&) = delete;

    /// Null when there is none of that name.
    static const Command* Find(std::string_view name);

    const std::string_view Usage;
    const Action Run;
};

/// Adds fields to the answer of `state`: `const StateReport kWindows([](Json& answer) { ... });`
class StateReport {
public:
    explicit StateReport(std::function<void(Json& answer)> report);

    static void AddAllTo(Json& answer);
};

}  // namespace brisolet::drive
