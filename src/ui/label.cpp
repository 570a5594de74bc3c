/*
 * Turns a key or a raw text into laid-out letters and then into layers of glyph quads. Setters
 * mark what they make stale, and Text and Layout catch up when next asked, which is why their
 * results are mutable. The drawing helpers read the stored layout directly, so Layout has to run
 * before them.
 */
#include "ui/label.h"

#include "engine/draw/screen.h"
#include "ui/text/glyph_cache.h"
#include "ui/text/markup.h"
#include "ui/text/unicode.h"

namespace brisolet::ui {
namespace {

/// How far the baseline lies under a line's middle, as a share of the font size. It centres capitals,
/// digits and Chinese characters alike.
constexpr float kBaselineDrop = 0.36f;

bool IsLatinLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

}  // namespace

void Label::Describe(Schema& schema) {
    Widget::Describe(schema);
    schema.Field("text", &Label::mKey, EReference::Text);
    schema.Field("raw", &Label::mRaw);
    schema.Field("markup", &Label::mHasMarkup);
    schema.Field("size", &Label::mFontSize);
    schema.Field("line-spacing", &Label::mLineSpacing);
    schema.Field("wrap", &Label::mWraps);
    schema.Field("align", &Label::mAlignment);
    schema.Field("outline", &Label::mOutline);
    schema.Field("outline-color", &Label::mOutlineColor);
    schema.Field("shadow", &Label::mShadow);
    schema.Field("shadow-color", &Label::mShadowColor);
    schema.Copied(&Label::mArguments);
}
REGISTER_COMPONENT(Label);

const std::string& Label::Text() const {
    // The flag is cleared as it is read, so the translation and the colour tags are worked out
    // once per change.
    if (std::exchange(mTextStale, false)) {
        mText = WithLineBreaks(mKey.empty() ? mRaw : FormatWith(Localize(mKey), mArguments));
        if (mHasMarkup) mLetterColors = TakeColorTags(mText);
    }
    return mText;
}

void Label::SetText(std::string_view text) {
    if (mKey.empty() && mRaw == text) return;
    mRaw = text;
    mKey.clear();
    MarkTextStale();
}

void Label::SetKey(std::string_view key, FormatArguments arguments) {
    // The raw text counts too: with an empty key already stored, another empty key could match and
    // leave the raw text showing.
    if (mKey == key && mArguments == arguments && mRaw.empty()) return;
    mKey = key;
    mArguments = std::move(arguments);
    mRaw.clear();
    MarkTextStale();
}

// A text that is shown as it is may still need another regional typeface.
void Label::OnLanguageChanged() {
    if (!IsDestroyed()) MarkTextStale();
}

void Label::MarkTextStale() {
    mTextStale = true;
    MarkAreaStale();
}

void Label::SetFontSize(float size) {
    if (std::exchange(mFontSize, size) != size) MarkAreaStale();
}

void Label::SetOutline(float width) {
    if (std::exchange(mOutline, width) != width) MarkMeshStale();
}

void Label::SetOutlineColor(Color color) {
    if (std::exchange(mOutlineColor, color) != color) MarkMeshStale();
}

void Label::SetShownLetters(std::optional<size_t> count) {
    if (std::exchange(mShownLetters, count) != count) MarkMeshStale();
}

const TextLayout& Label::Layout() const {
    const auto width = FixedWidth();
    const auto height = FixedHeight();
    // A stretched box changes with the window, and nothing announces that.
    const Vec2 room(width.value_or(-1), height.value_or(-1));
    // A free side counts as -1 in this comparison, so a side that becomes fixed or free also
    // brings a new layout.
    if (mLayoutStale || room != mLaidOutFor) {
        mLayout.Arrange(Text(), Localization::Language(),
                        {mFontSize, width, height, mWraps.value_or(height.has_value()), mLineSpacing});
        mLayoutStale = false;
        mLaidOutFor = room;
    }
    return mLayout;
}

Vec2 Label::LineStart(const Rect& box, size_t line) const {
    const float size = mLayout.FontSize();
    // Each line is aligned by its own width, but the block by its whole height. In the y-up box
    // the first line's middle lies half a size under the block's top; at size 20 and spacing 1.25
    // the second lies 20 * 1.75 = 35 under it.
    const Vec2 block(mLayout.Lines()[line].Width * size, mLayout.Size().y);
    const Vec2 corner = box.Min + (box.Size() - block) * FractionOf(mAlignment.value_or(Pivot()));
    return corner + Vec2(0, block.y - size * (0.5f + float(line) * mLineSpacing));
}

Vec2 Label::CaretPosition(size_t index) const {
    const TextLayout& layout = Layout();
    index = std::min(index, layout.Letters().size());
    // Walks back to the last line that starts at or before the index, so with lines starting at 0
    // and 6, index 6 stands at the start of the second. It needs a first line starting at 0, even
    // for no letters.
    size_t line = layout.Lines().size() - 1;
    while (layout.Lines()[line].First > index) --line;
    Vec2 caret = LineStart(Area(), line);
    for (size_t i = layout.Lines()[line].First; i < index; ++i) {
        caret.x += layout.Letters()[i].Shape.Advance * layout.FontSize();
    }
    return caret;
}

void Label::BuildMesh(Mesh& mesh) {
    if (Layout().FontSize() <= 0) return;
    const Color fade(1, 1, 1, GetColor().a);
    // Added from back to front: shadow, outline, face. The two lower layers take only the label's
    // alpha, so tinting the label doesn't recolour them.
    if (mShadow != Vec2(0)) AddLetters(mesh, mShadowColor.value_or(mOutlineColor) * fade, mOutline, mShadow);
    if (mOutline > 0) AddLetters(mesh, mOutlineColor * fade, mOutline, Vec2(0));
    AddLetters(mesh, GetColor(), 0, Vec2(0), mLetterColors);
}

void Label::AddLetters(Mesh& mesh, Color color, float outline, Vec2 offset,
                       std::span<const std::optional<Color>> ownColors) const {
    const Rect box = Area();
    const float size = mLayout.FontSize();
    const auto lines = mLayout.Lines();
    for (size_t line = 0; line < lines.size(); ++line) {
        // The shadow shrinks with the text: an offset of 4 at size 28 becomes 2 when drawn at 14.
        Vec2 pen = LineStart(box, line) - Vec2(0, kBaselineDrop * size) + offset * (size / mFontSize);
        const size_t end = std::min(lines[line].End, mShownLetters.value_or(lines[line].End));
        for (size_t i = lines[line].First; i < end; ++i) {
            const Glyph glyph = mLayout.Letters()[i].Shape;
            const GlyphPicture& picture = GlyphCache::Shared().Find(glyph, size * Screen::Scale(), outline / mFontSize);
            // A glyph without a picture still moves the pen.
            if (picture.Page) {
                // A letter's own colour replaces the label's but is still multiplied by the
                // label's alpha, so that fading the label fades every letter.
                const bool hasOwn = i < ownColors.size() && ownColors[i];
                mesh.Use(picture.Page);
                mesh.AddQuad({pen + picture.Area.Min * size, pen + picture.Area.Max * size}, picture.Uv,
                             hasOwn ? *ownColors[i] * Color(1, 1, 1, color.a) : color);
            }
            pen.x += glyph.Advance * size;
        }
    }
}

float Label::ShrinkFactor() const {
    return mFontSize > 0 ? Layout().FontSize() / mFontSize : 1;
}

std::string Label::MissingGlyphs() const {
    std::u32string missing;
    for (const auto& letter : Layout().Letters()) {
        // Each character is listed once, however often it occurs.
        if (letter.Shape.IsMissing() && missing.find(letter.Character) == missing.npos) missing += letter.Character;
    }
    return EncodeUtf8(missing);
}

std::optional<std::string> Label::UntranslatedKey() const {
    // A key in Latin letters is untranslated in every language, and one of signs alone in none.
    const std::u32string key = DecodeUtf8(mKey);
    const bool isLatin = std::ranges::any_of(key, IsLatinLetter) && std::ranges::none_of(key, IsHan);
    if (isLatin && !Localization::Translates(mKey)) return mKey;
    return Localization::UntranslatedKeyIn(Text());
}

}  // namespace brisolet::ui
