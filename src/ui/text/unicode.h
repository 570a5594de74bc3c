#pragma once

#include <string>
#include <string_view>

namespace brisolet::ui {

/// Each byte that is not part of a well-formed character becomes a question mark.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// Tables and layouts write a line break as a backslash and an "n".
std::string WithLineBreaks(std::string_view text);

inline bool IsHan(char32_t c) {
    return c >= 0x3400 && c <= 0x9fff;
}

/// Hiragana and katakana.
inline bool IsKana(char32_t c) {
    return c >= 0x3040 && c <= 0x30ff;
}

inline bool IsHangul(char32_t c) {
    return c >= 0xac00 && c <= 0xd7a3;
}

/// Control characters and zero-width marks, which take no room and need no glyph.
inline bool IsInvisible(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c < 0xa0) || (c >= 0x200b && c <= 0x200f) || c == 0x2060 || c == 0xfeff;
}

}  // namespace brisolet::ui
