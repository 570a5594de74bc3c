#pragma once

#include <fmt/core.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brisolet {

using FormatArguments = std::vector<std::string>;

/// Texts and numbers as they will be shown.
template <class... Args>
FormatArguments MakeFormatArguments(const Args&... args) {
    return {fmt::format("{}", args)...};
}

/// Puts the arguments in place of "{0}", "{1}" and so on. "{0:D2}" pads a whole number with zeros to two
/// digits, and "{{" and "}}" are single braces. Anything else, such as a stray brace or a placeholder
/// without an argument, stays as it is written.
std::string FormatWith(std::string_view pattern, std::span<const std::string> arguments);

template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
    return FormatWith(pattern, MakeFormatArguments(args...));
}

/// What stands before, between and after a pattern's placeholders.
std::vector<std::string_view> LiteralPieces(std::string_view pattern);

}  // namespace brisolet
