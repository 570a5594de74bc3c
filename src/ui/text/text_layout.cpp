#include "ui/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <limits>

#include "ui/text/unicode.h"

namespace brisolet::ui {
namespace {

constexpr float kShrinkStep = 0.025f;
/// In design pixels; a text measured into a box of its own size must still fit it.
constexpr float kTolerance = 0.01f;

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\u3000' || IsInvisible(c);
}

/// Scripts that break between letters rather than words (Hangul between words, but each letter is a syllable).
bool IsCjk(char32_t c) {
    return IsHan(c) || IsKana(c) || IsHangul(c);
}

Glyph ShapeOf(char32_t c, ELanguage language) {
    const bool isUnbreakableSpace = c == U'\u00a0' || c == U'\u202f';
    if (!IsInvisible(c)) return Font::Find(isUnbreakableSpace ? U' ' : c, language);
    Glyph nothing = Font::Find(U' ', language);
    nothing.Advance = 0;
    return nothing;
}

/// Unicode would let these start a line, but Korean reads better broken between words, and in Japanese the
/// small kana and the long-vowel mark belong to the syllable before them.
bool ClingsToLetterBefore(char32_t c) {
    constexpr std::u32string_view kTrailingKana = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮー";
    return IsHangul(c) || kTrailingKana.find(c) != kTrailingKana.npos;
}

/// For each character, what Unicode says of a break after it.
std::string BreakOpportunities(const std::u32string& text) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    const std::vector<utf32_t> characters(text.begin(), text.end());
    std::string breaks(text.size(), LINEBREAK_NOBREAK);
    if (!text.empty()) set_linebreaks_utf32(characters.data(), characters.size(), nullptr, breaks.data());
    for (size_t i = 1; i < text.size(); ++i) {
        if (ClingsToLetterBefore(text[i]) && !IsBlank(text[i - 1])) breaks[i - 1] = LINEBREAK_NOBREAK;
    }
    return breaks;
}

}  // namespace

void TextLayout::Arrange(std::string_view text, ELanguage language, const TextBox& box) {
    mBox = box;
    FindLetters(text, language);
    const int lastStep = static_cast<int>(std::lround((1 - kSmallestShrink) / kShrinkStep));
    for (int step = 0; step <= lastStep; ++step) {
        mFontSize = std::max(box.FontSize, 0.0f) * (1 - float(step) * kShrinkStep);
        BreakLines(/*splitsWords=*/step == lastStep);
        if (!Overflows()) return;
    }
}

Vec2 TextLayout::Size() const {
    const float widest = std::ranges::max(mLines, {}, &Line::Width).Width;
    return Vec2(widest, 1 + float(mLines.size() - 1) * mBox.LineSpacing) * mFontSize;
}

bool TextLayout::Overflows() const {
    const Vec2 size = Size() - kTolerance;
    return !mLetters.empty() && (size.x > mBox.Width.value_or(size.x) || size.y > mBox.Height.value_or(size.y));
}

void TextLayout::FindLetters(std::string_view text, ELanguage language) {
    const std::u32string characters = DecodeUtf8(text);
    const std::string breaks = BreakOpportunities(characters);
    mLetters.clear();
    for (size_t i = 0; i < characters.size(); ++i) {
        mLetters.push_back({characters[i], ShapeOf(characters[i], language), breaks[i] != LINEBREAK_NOBREAK});
    }
}

void TextLayout::BreakLines(bool splitsWords) {
    mLines.clear();
    size_t first = 0;
    do {
        const size_t next = NextLineStart(first, splitsWords);
        AddLine(first, next);
        first = next;
    } while (first < mLetters.size());
    KeepCompanyForLastLetter();
}

void TextLayout::KeepCompanyForLastLetter() {
    if (mLines.size() < 2 || !mBox.Wraps || !mBox.Width) return;
    const Line previous = mLines[mLines.size() - 2];
    const Line last = mLines.back();
    const auto visibleIn = [this](size_t from, size_t to) {
        return std::count_if(mLetters.begin() + from, mLetters.begin() + to,
                             [](const Letter& letter) { return !IsBlank(letter.Character); });
    };
    if (last.End - last.First != 1 || !IsCjk(mLetters[last.First].Character)) return;
    if (mLetters[last.First - 1].Character == U'\n') return;  // the text broke the line itself

    // The break before the one that wrapping chose, such that the line above keeps at least two letters.
    size_t carried = last.First - 1;
    while (carried > previous.First && !mLetters[carried - 1].MayEndLine) --carried;
    if (carried <= previous.First || visibleIn(previous.First, carried) < 2) return;

    float width = 0;
    for (size_t i = carried; i < last.End; ++i) width += mLetters[i].Shape.Advance;
    if (width * mFontSize > *mBox.Width + kTolerance) return;

    const size_t end = mLetters.size();
    mLines.resize(mLines.size() - 2);
    AddLine(previous.First, carried);
    AddLine(carried, end);
}

size_t TextLayout::NextLineStart(size_t first, bool splitsWords) const {
    const float room = mBox.Wraps && mBox.Width ? *mBox.Width + kTolerance : std::numeric_limits<float>::max();
    size_t lastBreak = first;
    float width = 0;
    for (size_t i = first; i < mLetters.size(); ++i) {
        const Letter& letter = mLetters[i];
        if (letter.Character == U'\n') return i + 1;
        width += letter.Shape.Advance * mFontSize;
        if (width > room && !IsBlank(letter.Character)) {
            if (lastBreak > first) return lastBreak;
            if (splitsWords && i > first) return i;
        }
        if (letter.MayEndLine) lastBreak = i + 1;
    }
    return mLetters.size();
}

void TextLayout::AddLine(size_t first, size_t end) {
    while (end > first && IsBlank(mLetters[end - 1].Character)) --end;
    float width = 0;
    for (size_t i = first; i < end; ++i) width += mLetters[i].Shape.Advance;
    mLines.push_back({first, end, width});
}

}  // namespace brisolet::ui
