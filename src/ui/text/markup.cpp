/*
 * Splits tagged text into plain text and one colour per character. "[FF0000]a[-]b" becomes "ab"
 * with red and no colour.
 */
#include "ui/text/markup.h"

#include <charconv>
#include <string_view>

namespace brisolet::ui {
namespace {

constexpr std::string_view kEndTag = "[-]";
constexpr size_t kColorTagLength = std::string_view("[RRGGBB]").size();

std::optional<Color> LeadingColorTag(std::string_view text) {
    if (text.size() < kColorTagLength || text[0] != '[' || text[kColorTagLength - 1] != ']') return std::nullopt;
    const char* digitsEnd = &text[kColorTagLength - 1];
    uint32_t hex = 0;
    // All six digits must be consumed, so "[12x456]" stays in the text.
    if (std::from_chars(&text[1], digitsEnd, hex, 16).ptr != digitsEnd) return std::nullopt;
    return Rgb(hex);
}

bool StartsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

}  // namespace

std::vector<std::optional<Color>> TakeColorTags(std::string& text) {
    std::string plain;
    std::vector<std::optional<Color>> colors;
    std::optional<Color> current;
    for (std::string_view rest = text; !rest.empty();) {
        if (const auto tag = LeadingColorTag(rest); tag || rest.starts_with(kEndTag)) {
            // For the end tag `tag` is empty, which clears the colour; tags don't nest.
            current = tag;
            rest.remove_prefix(tag ? kColorTagLength : kEndTag.size());
            continue;
        }
        // Continuation bytes add no colour, so a Han character of three bytes gets one entry.
        if (StartsCharacter(rest[0])) colors.push_back(current);
        plain += rest[0];
        rest.remove_prefix(1);
    }
    text = std::move(plain);
    return colors;
}

}  // namespace brisolet::ui
