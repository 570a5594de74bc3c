#pragma once

#include <initializer_list>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brisolet {

using Names = std::set<std::string>;

/// The names in one argument of those calls, anywhere in the game's sources: its string literals, and what it
/// takes from the constants of its file.
Names NamesPassedTo(std::initializer_list<std::string_view> calls, size_t argumentIndex = 0);

/// The game's source files, path and text.
std::vector<std::pair<std::string, std::string>> SourceFiles();

/// Each string in that piece of code, with literals that follow one another joined as the compiler joins them.
template <class Found>
void ForEachString(std::string::const_iterator begin, std::string::const_iterator end, Found found) {
    const std::regex adjacent(R"re((?:"(?:[^"\\]|\\.)*"\s*)+)re"), literal(R"re("((?:[^"\\]|\\.)*)")re");
    for (std::sregex_iterator run(begin, end, adjacent), last; run != last; ++run) {
        const std::string pieces = (*run)[0].str();
        std::string text;
        for (std::sregex_iterator i(pieces.begin(), pieces.end(), literal), none; i != none; ++i) text += (*i)[1].str();
        found(std::regex_replace(text, std::regex(R"(\\n)"), "\n"), (*run)[0].first);
    }
}

/// The strings in the first argument of those calls, anywhere in the game's sources.
Names LiteralsPassedTo(std::initializer_list<std::string_view> calls);

bool HasChinese(std::string_view text);

}  // namespace brisolet
