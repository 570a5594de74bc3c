#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brisolet {

/// The text without the white space at its ends.
std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included. An empty text has one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The pieces between runs of white space and commas.
std::vector<std::string_view> Words(std::string_view text);

/// The number that the whole text spells, white space around it aside.
template <class Number = int>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A map that can be searched with a `string_view` without allocating.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

}  // namespace brisolet
