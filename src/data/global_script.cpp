/*
 * Converts between bytes and hexadecimal text, two digits a byte with the high half first.
 */
#include "data/global_script.h"

#include <charconv>

namespace brisolet {

std::string GlobalScript::ToHexString(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text(bytes.size() * 2, '0');
    auto digit = text.begin();
    // Unsigned, so that bytes from 0x80 up don't give negative indices: 0xab is 171, giving 10 and
    // 11, "ab".
    for (const unsigned char byte : bytes) {
        *digit++ = kDigits[byte / 16];
        *digit++ = kDigits[byte % 16];
    }
    return text;
}

std::optional<std::string> GlobalScript::ToHexBytes(std::string_view text) {
    std::string bytes(text.size() / 2, '\0');
    const char* pair = text.data();
    for (char& byte : bytes) {
        unsigned char value = 0;
        // Both characters must be used up; "1g" stops after one and fails.
        if (std::from_chars(pair, pair + 2, value, 16).ptr != pair + 2) return std::nullopt;
        byte = static_cast<char>(value);
        pair += 2;
    }
    return bytes;
}

}  // namespace brisolet
