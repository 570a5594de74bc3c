// Reads the game's sources for the names and texts that calls pass.

#include "campaign/source_names.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace brisolet {
namespace {

/// The text of each argument of a call whose opening parenthesis is at `code[at - 1]`.
std::vector<std::string> ArgumentsAt(const std::string& code, size_t at) {
    // A comma inside quotes or parentheses doesn't end an argument: for `"a, b", Max(1, 2), 3)`
    // the arguments are `"a, b"`, ` Max(1, 2)` and ` 3`, with their leading spaces. Parentheses
    // may be nested two deep. A quote directly inside the outer pair isn't matched, so the list
    // ends before that parenthesis.
    static const std::regex argument(R"re(^(?:"[^"]*"|[^",()]|\((?:[^()"]|\([^()]*\))*\))*)re");
    std::vector<std::string> arguments;
    std::smatch found;
    // The pattern also matches nothing at all, so the search always succeeds and the loop ends at
    // the break. A call without arguments therefore yields one empty argument. At most 600
    // characters are looked at.
    for (std::string rest = code.substr(at, 600); std::regex_search(rest, found, argument);) {
        arguments.push_back(found[0].str());
        // Taken before `rest` is replaced, because `found` points into it.
        const size_t end = found[0].length();
        if (end >= rest.size() || rest[end] != ',') break;
        rest = rest.substr(end + 1);
    }
    return arguments;
}

// Adds each literal by itself, without joining neighbours as ForEachString does. A backslash and
// an n in the source become a real line break, as in the running game.
void AddLiterals(Names& names, const std::string& text) {
    static const std::regex literal(R"re("([^"]+)")re");
    for (std::sregex_iterator i(text.begin(), text.end(), literal), end; i != end; ++i) {
        names.insert(std::regex_replace((*i)[1].str(), std::regex(R"(\\n)"), "\n"));
    }
}

/// What an argument names through the constants of its file: `kTrack`, `isAlight ? kTrackAlight : kTrack`,
/// `kTrophies[Claimed]`, and a field of a table of structs, `praise.Ray` after `const Praise& praise = ...`.
void AddConstants(Names& names, const std::string& code, const std::string& argument) {
    static const std::regex constant(R"(\bk[A-Z]\w*)"), field(R"(\b([a-z]\w*)\.([A-Z]\w*)\b)");
    for (std::sregex_iterator i(argument.begin(), argument.end(), constant), end; i != end; ++i) {
        std::smatch definition;
        // Takes everything from the = or { to the next semicolon. An index or a condition isn't
        // evaluated, so a table gives all of its literals and a choice between two constants gives
        // those of both. A constant defined in another file adds nothing.
        const std::regex defined("\\b" + (*i)[0].str() + R"(\b(?:\[\])?\s*(?:=|\{)([^;]*);)");
        if (std::regex_search(code, definition, defined)) AddLiterals(names, definition[1].str());
    }
    for (std::sregex_iterator i(argument.begin(), argument.end(), field), end; i != end; ++i) {
        std::smatch declared, body;
        // Goes from the variable to its type, from the type to the struct's members, and from
        // there to the values. A missing link means that the field adds nothing.
        if (!std::regex_search(code, declared, std::regex(R"((\w+)&\s+)" + (*i)[1].str() + R"(\s*=)"))) continue;
        const std::string type = declared[1].str();
        if (!std::regex_search(code, body, std::regex("struct " + type + R"(\s*\{([^}]*)\};)"))) continue;
        // The field's place among the members, and the literal in that place of each `Type{...}`.
        std::vector<std::string> members;
        const std::string fields = body[1].str();
        const std::regex member(R"((\w+)\s*(?:=[^;]*)?;)");
        for (std::sregex_iterator m(fields.begin(), fields.end(), member), end; m != end; ++m)
            members.push_back((*m)[1].str());
        const auto place = std::ranges::find(members, (*i)[2].str()) - members.begin();
        // With the members Size and Ray, `praise.Ray` has place 1, so `Praise{3, "gold"}` adds
        // gold. Every such value in the file counts, since the one that the variable refers to
        // isn't known.
        const std::regex made(type + R"(\{([^{}]*)\})");
        for (std::sregex_iterator m(code.begin(), code.end(), made), end; m != end; ++m) {
            const std::string values = (*m)[1].str();
            const auto parts = ArgumentsAt(values, 0);
            // An initializer may leave out its last members. A field that wasn't found has the
            // place after the last member and is passed over here too.
            if (place < std::ssize(parts)) AddLiterals(names, parts[place]);
        }
    }
}

}  // namespace

// Each call must be given with its opening parenthesis, as the arguments are read from right
// behind it. This is a plain text search, so a name also matches at the end of a longer one.
Names NamesPassedTo(std::initializer_list<std::string_view> calls, size_t argumentIndex) {
    Names found;
    for (const auto& file : std::filesystem::recursive_directory_iterator(BRISOLET_SOURCE_DIR "/src")) {
        if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
        std::ifstream in(file.path());
        const std::string code{std::istreambuf_iterator<char>(in), {}};
        for (const std::string_view call : calls) {
            for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
                const auto arguments = ArgumentsAt(code, at + call.size());
                if (argumentIndex >= arguments.size()) continue;
                AddLiterals(found, arguments[argumentIndex]);
                AddConstants(found, code, arguments[argumentIndex]);
            }
        }
    }
    // A misspelt or renamed call fails here, instead of letting a caller's check pass on no names.
    EXPECT_FALSE(found.empty());
    return found;
}

// Only .cpp files, whereas NamesPassedTo reads headers as well. The order is that of the directory
// iterator, which is unspecified.
std::vector<std::pair<std::string, std::string>> SourceFiles() {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& file : std::filesystem::recursive_directory_iterator(BRISOLET_SOURCE_DIR "/src")) {
        if (file.path().extension() != ".cpp") continue;
        std::ifstream in(file.path());
        files.emplace_back(file.path().generic_string(), std::string{std::istreambuf_iterator<char>(in), {}});
    }
    return files;
}

// Differs from NamesPassedTo in that it joins adjacent literals and doesn't follow constants: `"a,
// " "b"` gives the one string `a, b`.
Names LiteralsPassedTo(std::initializer_list<std::string_view> calls) {
    const std::regex firstArgument(R"re(^(?:"[^"]*"|[^",()]|\([^()"]*\))*)re");
    Names found;
    for (const auto& [path, code] : SourceFiles()) {
        for (const std::string_view call : calls) {
            for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
                // Needs to be a named string, since the match and the iterators handed to
                // ForEachString point into it.
                const std::string rest = code.substr(at + call.size(), 600);
                std::smatch argument;
                std::regex_search(rest, argument, firstArgument);
                ForEachString(argument[0].first, argument[0].second,
                              [&](const std::string& text, auto) { found.insert(text); });
            }
        }
    }
    EXPECT_FALSE(found.empty());
    return found;
}

// The cast is needed where char is signed, as these bytes would be negative there. Kana begin with
// 0xe3 too and so count as well.
bool HasChinese(std::string_view text) {
    // The lead bytes of U+3400 to U+9FFF in UTF-8.
    return std::ranges::any_of(
        text, [](char c) { return static_cast<unsigned char>(c) >= 0xe3 && static_cast<unsigned char>(c) <= 0xe9; });
}

}  // namespace brisolet
