/*
 * Converts between UTF-8 and code points. `EncodedLength` serves both ways: it sizes the output
 * and tells the decoder how far to advance.
 */
#include "ui/text/unicode.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>

namespace brisolet::ui {
namespace {

/// The first character that needs one, two, three and four bytes.
constexpr char32_t kFirstOfLength[] = {0, 0x80, 0x800, 0x10000};
constexpr char32_t kLastCharacter = 0x10ffff;

size_t EncodedLength(char32_t c) {
    // The count of thresholds not above `c`: 0x20ac passes 0, 0x80 and 0x800, so 3.
    return std::ranges::upper_bound(kFirstOfLength, c) - kFirstOfLength;
}

std::optional<char32_t> FirstCharacter(std::string_view text) {
    const auto lead = static_cast<uint8_t>(text.front());
    // The leading ones give the length: 0xe4 is 11100100, so three bytes. A single one marks a
    // continuation byte, which can't come first.
    const size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > std::min<size_t>(4, text.size())) return std::nullopt;
    char32_t c = lead & (0x7f >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xc0) != 0x80) return std::nullopt;
        c = c << 6 | (byte & 0x3f);
    }
    const bool isSurrogate = c >= 0xd800 && c <= 0xdfff;
    // Comparing lengths rejects overlong forms: 0xc0 0x80 decodes to 0, which needs one byte, not
    // two.
    if (EncodedLength(c) != length || isSurrogate || c > kLastCharacter) return std::nullopt;
    return c;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += FirstCharacter(text).value_or('?');
        // The question mark has length 1, so a bad byte is skipped alone and decoding resumes at
        // the next.
        text.remove_prefix(EncodedLength(characters.back()));
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t c : text) {
        const int trailing = static_cast<int>(EncodedLength(c)) - 1;
        // The cast keeps the low byte: with two trailing bytes 0xff80 >> 2 is 0x3fe0, which leaves
        // the lead 0xe0.
        bytes += static_cast<char>(trailing == 0 ? c : 0xff80 >> trailing | c >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (c >> 6 * i & 0x3f));
    }
    return bytes;
}

std::string WithLineBreaks(std::string_view text) {
    std::string result;
    for (size_t at; (at = text.find("\\n")) != text.npos; text.remove_prefix(at + 2)) {
        result.append(text.substr(0, at)).push_back('\n');
    }
    result += text;
    return result;
}

}  // namespace brisolet::ui
