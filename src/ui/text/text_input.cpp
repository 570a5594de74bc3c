/*
 * Edits a line of text held as code points, with a caret index between 0 and its length. One
 * handle shared by all inputs says which has the focus, and only that one reads typed text and
 * keys, once a frame. Edits change `mText` and `mCaretIndex`; `Show` then brings the label,
 * placeholder and caret in line with them.
 */
#include "ui/text/text_input.h"

#include "engine/core/time.h"
#include "engine/ports/device.h"
#include "ui/text/unicode.h"

namespace brisolet::ui {
namespace {

constexpr double kBlinkSeconds = 1;

}  // namespace

void TextInput::Describe(Schema& schema) {
    Widget::Describe(schema);
    schema.Link("label", &TextInput::mLabel);
    schema.Link("placeholder", &TextInput::mPlaceholder);
    schema.Link("caret", &TextInput::mCaret);
    schema.Field("limit", &TextInput::mLimit);
    schema.Field("focused", &TextInput::mFocusesWhenShown);
}
REGISTER_COMPONENT(TextInput);

std::string TextInput::Text() const {
    return EncodeUtf8(mText);
}

void TextInput::SetText(std::string_view text) {
    mText.clear();
    mCaretIndex = 0;
    // Going through `Insert` applies the limit and drops invisible characters here too.
    Insert(text);
    Show();
}

void TextInput::SetFocused(bool focused) {
    if (focused == IsFocused()) return;
    // The former holder lets go first, so that its caret goes out and the device's text input is
    // switched off before it is switched on again.
    if (focused && mFocused) mFocused->SetFocused(false);
    mFocused = focused ? this : nullptr;
    mComposition.clear();
    if (Port<Device>::IsProvided()) Port<Device>::Get().SetTextInput(focused);
    Show();
}

void TextInput::OnEnable() {
    SetFocused(mFocusesWhenShown);
    // `SetFocused` returns early when nothing changes, so the display is refreshed here.
    Show();
}

void TextInput::OnTouchClick(const TouchEvent& touch) {
    if (mLabel && mComposition.empty()) {
        const float x = touch.In(mLabel->GetObject()).x;
        const auto middleOf = [&](size_t i) {
            return (mLabel->CaretPosition(i).x + mLabel->CaretPosition(i + 1).x) / 2;
        };
        // The caret lands before the first character whose middle is not left of the touch. With
        // letters 10 wide and a touch at 14, the middles are 5 and 15, so it stops at 1.
        mCaretIndex = 0;
        while (mCaretIndex < mText.size() && middleOf(mCaretIndex) < x) ++mCaretIndex;
    }
    SetFocused(true);
    Show();
}

void TextInput::OnFrame() {
    if (!IsFocused()) return;
    const std::u32string composition = DecodeUtf8(Input::Composition());
    if (!Input::TypedText().empty() || !Input::Keys().empty() || composition != mComposition) {
        // The state before this frame counts, so the Enter that ends a composition doesn't also
        // end the typing.
        const bool wasComposing = !std::exchange(mComposition, composition).empty();
        Insert(Input::TypedText());
        // While an input method composes, the keys are its own.
        if (!wasComposing) std::ranges::for_each(Input::Keys(), [this](EKey key) { Press(key); });
        Show();
    }
    if (WasTouchedElsewhere()) SetFocused(false);
    Blink();
}

bool TextInput::WasTouchedElsewhere() const {
    return std::ranges::count(Input::Touches(), ETouchPhase::Began, &Touch::Phase) > 0 &&
           TouchRouter::Hovered() != &GetObject();
}

void TextInput::Insert(std::string_view typed) {
    for (const char32_t c : DecodeUtf8(typed)) {
        // Text over the limit is cut, not refused whole. Line breaks count as invisible, which
        // keeps the input to one line.
        if (!IsInvisible(c) && std::cmp_less(mText.size(), mLimit)) mText.insert(mCaretIndex++, 1, c);
    }
}

void TextInput::Press(EKey key) {
    switch (key) {
        case EKey::Backspace:
            if (mCaretIndex > 0) mText.erase(--mCaretIndex, 1);
            break;
        // With the caret at the end this erases nothing; an index beyond the end would throw.
        case EKey::Delete: mText.erase(mCaretIndex, 1); break;
        case EKey::Left: mCaretIndex -= mCaretIndex > 0; break;
        case EKey::Right: mCaretIndex += mCaretIndex < mText.size(); break;
        case EKey::Home: mCaretIndex = 0; break;
        case EKey::End: mCaretIndex = mText.size(); break;
        case EKey::Enter: SetFocused(false); break;
        default: break;
    }
}

void TextInput::Show() {
    // The composition is put into a copy, so `mText` holds only what is settled.
    const std::u32string shown = std::u32string(mText).insert(mCaretIndex, mComposition);
    if (mPlaceholder) mPlaceholder->SetActive(shown.empty());
    if (mLabel) mLabel->SetText(EncodeUtf8(shown));
    if (mLabel && mCaret) {
        const Vec2 caret = mLabel->CaretPosition(mCaretIndex + mComposition.size());
        mCaret->SetPosition(mLabel->GetObject().LocalToWorld({caret, 0}));
    }
    // Starting the blink anew keeps the caret lit right after an edit.
    mEditedAt = Time::RealSeconds();
    Blink();
}

void TextInput::Blink() {
    // Lit for the first half of each second: 1.3 s after an edit leaves 0.3, lit; 1.7 leaves 0.7,
    // dark.
    const bool lit = std::fmod(Time::RealSeconds() - mEditedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    if (mCaret) mCaret->SetOpacity(IsFocused() && lit ? 1 : 0);
}

}  // namespace brisolet::ui
