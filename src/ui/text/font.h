#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "ui/text/localization.h"

namespace brisolet::ui {

/// A character's shape in one of the typefaces.
struct Glyph {
    uint16_t Face = 0;
    /// 0 is the box that stands for a character that no typeface has.
    uint16_t Index = 0;
    /// As a share of the font size.
    float Advance = 0;

    bool IsMissing() const { return Index == 0; }
};

struct GlyphBitmap {
    glm::ivec2 Size{0};
    /// From the pen on the baseline to the top left corner, y up.
    glm::ivec2 Offset{0};
    /// A byte a pixel, top row first.
    std::vector<uint8_t> Coverage;
};

/// The game's lettering: Quicksand Bold, and behind it the language's regional face of Noto Sans CJK.
/// A typeface is opened when the first character needs it.
class Font {
public:
    static Glyph Find(char32_t character, ELanguage language);
    /// The glyph at a font size, grown all round by `outline`; both in pixels.
    static GlyphBitmap Rasterize(Glyph glyph, int size, float outline);
};

}  // namespace brisolet::ui
