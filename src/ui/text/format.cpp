/*
 * Fills numbered placeholders in a pattern, or splits the pattern at them. Both functions walk the
 * text from the left and ask `ReadPlaceholder` at each step whether one starts there.
 */
#include "ui/text/format.h"

#include <optional>

#include "engine/core/strings.h"

namespace brisolet {
namespace {

struct Placeholder {
    size_t Length;  ///< in the pattern
    size_t Argument;
    size_t Digits;
};

/// The placeholder that `text` starts with.
std::optional<Placeholder> ReadPlaceholder(std::string_view text) {
    if (!text.starts_with('{')) return std::nullopt;
    const size_t close = text.find('}');
    if (close == text.npos) return std::nullopt;
    const std::string_view inside = text.substr(1, close - 1);
    const size_t colon = inside.find(':');
    // "{1:D3} left" gives a length of 6, argument 1 and 3 digits.
    const auto argument = ParseNumber<size_t>(inside.substr(0, colon));
    if (!argument) return std::nullopt;
    // Any other format after the colon is accepted but pads nothing.
    const bool pads = colon != inside.npos && inside.substr(colon).starts_with(":D");
    return Placeholder{close + 1, *argument, pads ? ParseNumber<uint8_t>(inside.substr(colon + 2)).value_or(0) : 0u};
}

std::string Padded(std::string value, size_t digits) {
    const size_t sign = value.starts_with('-');
    // Zeros go after the sign, which isn't counted: "-5" with 3 digits becomes "-005". Text that
    // isn't a whole number stays as it is.
    if (value.size() - sign < digits && ParseNumber<int64_t>(value))
        value.insert(sign, digits + sign - value.size(), '0');
    return value;
}

}  // namespace

std::string FormatWith(std::string_view pattern, std::span<const std::string> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const auto placeholder = ReadPlaceholder(pattern);
        if (placeholder && placeholder->Argument < arguments.size()) {
            // Inserted text isn't scanned again, so braces in an argument are kept.
            text += Padded(arguments[placeholder->Argument], placeholder->Digits);
            pattern.remove_prefix(placeholder->Length);
        } else {
            text += pattern.front();
            // "{{0}}" comes out as "{0}".
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

std::vector<std::string_view> LiteralPieces(std::string_view pattern) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t at = 0; at < pattern.size();) {
        if (const auto placeholder = ReadPlaceholder(pattern.substr(at))) {
            pieces.push_back(pattern.substr(start, at - start));
            start = at += placeholder->Length;
        } else {
            ++at;
        }
    }
    // There is one piece more than placeholders, some perhaps empty: "{0} of {1}!" gives "", " of
    // " and "!". The pieces point into the pattern, which must outlive them.
    pieces.push_back(pattern.substr(start));
    return pieces;
}

}  // namespace brisolet
