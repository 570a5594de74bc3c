#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "ui/text/font.h"

namespace brisolet::ui {

/// The room that a text has, in design pixels. A side that isn't given has no limit.
struct TextBox {
    float FontSize = 0;
    std::optional<float> Width;
    std::optional<float> Height;
    /// Whether lines may break where the text has no line break of its own.
    bool Wraps = false;
    /// From baseline to baseline, as a share of the font size.
    float LineSpacing = 1;
};

/// A text broken into lines at the largest font size, up to the one asked for, at which it fits its box.
class TextLayout {
public:
    /// Rather than shrink further than this, the text overflows.
    static constexpr float kSmallestShrink = 0.5f;

    struct Letter {
        char32_t Character;
        Glyph Shape;
        bool MayEndLine;
    };
    /// Letters from `First` up to `End`, without the blanks that end the line.
    struct Line {
        size_t First;
        size_t End;
        /// As a share of the font size.
        float Width;
    };

    void Arrange(std::string_view text, ELanguage language, const TextBox& box);

    std::span<const Letter> Letters() const { return mLetters; }
    /// Never empty once arranged.
    std::span<const Line> Lines() const { return mLines; }
    float FontSize() const { return mFontSize; }
    /// One line is as high as the font size.
    Vec2 Size() const;
    bool Overflows() const;

private:
    void FindLetters(std::string_view text, ELanguage language);
    void BreakLines(bool splitsWords);
    /// Where the line that starts at `first` is followed by the next.
    size_t NextLineStart(size_t first, bool splitsWords) const;
    /// Wrapped Chinese, Japanese or Korean text carries one more letter down rather than end on a lone one.
    void KeepCompanyForLastLetter();
    void AddLine(size_t first, size_t end);

    TextBox mBox;
    float mFontSize = 0;
    std::vector<Letter> mLetters;
    std::vector<Line> mLines;
};

}  // namespace brisolet::ui
