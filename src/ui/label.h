#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/text/localization.h"
#include "ui/text/text_layout.h"
#include "ui/widget.h"

namespace brisolet::ui {

/// A text in a box. With no width it is as large as its text. With a width it shrinks to fit that; with a
/// height too, or when told to wrap, it breaks into lines first.
class Label final : public Widget, private LanguageFollower {
public:
    static void Describe(Schema& schema);

    /// What is shown.
    const std::string& Text() const;
    /// Shows the text as it is. A backslash and an "n" break the line, as a line feed does.
    void SetText(std::string_view text);
    void SetNumber(int64_t number) { SetText(std::to_string(number)); }
    /// Shows the key's translation with its placeholders filled, and follows the language from now on.
    template <class... Args>
    void SetLocalized(std::string_view key, const Args&... args) {
        SetKey(key, MakeFormatArguments(args...));
    }

    float FontSize() const { return mFontSize; }
    void SetFontSize(float size);
    /// Its width in design pixels.
    void SetOutline(float width);
    void SetOutlineColor(Color color);

    size_t LetterCount() const { return Layout().Letters().size(); }
    /// Draws only so many letters, each where it stands in the whole text; all of them without a count.
    void SetShownLetters(std::optional<size_t> count);
    /// The middle of the line where the letter with that index starts, in local space.
    Vec2 CaretPosition(size_t index) const;

    // What a check of the screen asks

    /// The text doesn't fit, even at its smallest.
    bool Overflows() const { return Layout().Overflows(); }
    /// The size it is drawn at over the size asked for: 1 if it didn't have to shrink.
    float ShrinkFactor() const;
    /// The characters that no font has.
    std::string MissingGlyphs() const;
    /// A key that shows for want of a translation, whether the label or the code that set its text looked it up.
    std::optional<std::string> UntranslatedKey() const;

private:
    Vec2 NaturalSize() const override { return Layout().Size(); }
    void OnAreaChanged() override { mLayoutStale = true; }
    void OnLanguageChanged() override;
    void BuildMesh(Mesh& mesh) override;

    void SetKey(std::string_view key, FormatArguments arguments);
    void MarkTextStale();
    const TextLayout& Layout() const;
    /// The left end of a line, halfway up it.
    Vec2 LineStart(const Rect& box, size_t line) const;
    /// One layer of the lettering, grown by `outline` and moved by `offset`.
    void AddLetters(Mesh& mesh, Color color, float outline, Vec2 offset,
                    std::span<const std::optional<Color>> ownColors = {}) const;

    /// When there is a key, `mRaw` isn't shown.
    std::string mKey;
    FormatArguments mArguments;
    std::string mRaw;

    bool mHasMarkup = false;
    float mFontSize = 28;
    float mLineSpacing = 1.25f;
    std::optional<bool> mWraps;
    /// Where the text lies in the box; at the pivot unless given.
    std::optional<ESide> mAlignment;
    float mOutline = 0;
    Color mOutlineColor{0, 0, 0, 1};
    Vec2 mShadow{0};
    /// The outline's unless given.
    std::optional<Color> mShadowColor;
    std::optional<size_t> mShownLetters;

    mutable bool mTextStale = true;
    mutable bool mLayoutStale = true;
    mutable std::string mText;
    mutable std::vector<std::optional<Color>> mLetterColors;
    mutable TextLayout mLayout;
    mutable Vec2 mLaidOutFor{0};
};

}  // namespace brisolet::ui
