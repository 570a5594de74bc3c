/*
 * Turns a script on standard input into answers, one line of JSON for each command, and an exit
 * code. RunDrive has the options parsed first, then builds the session from them, starts the game
 * and hands over to RunScript. Messages about failures go to standard error, so that standard
 * output holds nothing but answers from the loop.
 */
#include "drive/script.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <iostream>

#include "drive/session.h"
#include "engine/core/strings.h"

namespace brisolet::drive {
namespace {

constexpr int kLongestSide = 8192;

/// As they stand on the command line.
struct GivenOptions {
    std::string Seed;
    std::string Now;
    std::string Size;
    std::string Strict;
};

template <class T>
T Require(const std::optional<T>& value, std::string_view option, std::string_view given, std::string_view form) {
    if (!value) throw StartupError(fmt::format("{} {} is not {}", option, given, form));
    return *value;
}

SessionOptions ReadOptions(const LaunchOptions& launch, const GivenOptions& given) {
    if (launch.Home.empty()) throw StartupError("--home is required, so that no script plays on a real save");
    SessionOptions options{launch};
    const auto& [seed, now, size, strict] = given;
    // An empty text stands for an option that wasn't given, and the default in SessionOptions then
    // stays. A text that is there but can't be read ends the start with a StartupError.
    if (!seed.empty()) options.Seed = Require(ParseNumber<uint64_t>(seed), "--seed", seed, "a whole number");
    if (!now.empty()) options.Now = Require(DateTime::Parse(now), "--now", now, "like 2027-03-10T12:00:00");
    if (!size.empty()) options.Size = Require(ParseSize(size), "--size", size, "like 1334x750");
    return options;
}

bool RunScript(Session& session, bool strict) {
    bool allOk = true;
    int number = 0;
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines and comments count too, so that the number in a message is that of the line
        // in the script.
        ++number;
        if (!IsCommandLine(line)) continue;
        const Json answer = session.Execute(line);
        // The flush of std::endl lets a program at the other end of a pipe read this answer before
        // it sends the next command.
        std::cout << ToLine(answer) << std::endl;
        if (answer["ok"]) continue;
        allOk = false;
        // Without strict the script goes on after a failure, but allOk stays false, so the exit
        // code still reports it.
        if (strict) {
            fmt::print(stderr, "line {} failed: {}\n  {}\n", number, line, answer["error"].get<std::string>());
            break;
        }
    }
    return allOk;
}

bool ReportUnexpectedErrors(const Session& session) {
    const auto errors = session.UnexpectedErrors();
    for (const std::string& error : errors) fmt::print(stderr, "unexpected error: {}\n", error);
    return !errors.empty();
}

}  // namespace

std::optional<Vec2> ParseSize(std::string_view text) {
    const auto sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that is no number becomes 0 and fails the range check below: "1334xabc" gives 1334
    // and 0, and 0 is less than 1.
    const Vec2 size(ParseNumber(sides[0]).value_or(0), ParseNumber(sides[1]).value_or(0));
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestSide) return std::nullopt;
    return size;
}

bool IsCommandLine(std::string_view line) {
    return !Trim(line).empty() && !Trim(line).starts_with('#');
}

std::string ToLine(const Json& value) {
    // The default error handler would throw on bytes that aren't valid UTF-8; this one puts a
    // replacement character in their place. An indent of -1 adds no line breaks, and those inside
    // texts are escaped.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int RunDrive(int argc, char** argv) {
    GivenOptions given;
    const Program program{
        "brisolet-drive",
        "Runs the game without a window, on commands from standard input.",
        {
            {"--seed", "N", "The seed of the game's random numbers (1)", &given.Seed},
            {"--now", "TIME", "The device's local time at the start (2027-03-10T12:00:00)", &given.Now},
            {"--size", "WxH", "The window's pixels (1334x750)", &given.Size},
            {"--strict", "", "Stops at the first failure, and fails on any unexpected error in the log", &given.Strict},
        },
    };
    return RunProgram(program, argc, argv, [&](const LaunchOptions& launch) {
        const bool strict = !given.Strict.empty();
        Session session(ReadOptions(launch, given));
        session.Start();
        const bool allOk = RunScript(session, strict);
        // Only strict mode gets as far as the report, so otherwise unexpected errors are neither
        // printed nor counted.
        const bool hadErrors = strict && ReportUnexpectedErrors(session);
        return allOk && !hadErrors ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}

}  // namespace brisolet::drive
