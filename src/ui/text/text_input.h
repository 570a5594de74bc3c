#pragma once

#include <string>
#include <string_view>

#include "ui/label.h"
#include "ui/touch.h"

namespace brisolet::ui {

/// One line that the player types. A click starts the typing; Enter or a touch elsewhere ends it.
class TextInput final : public Widget, public TouchListener {
public:
    static void Describe(Schema& schema);

    /// Without what an input method is still composing.
    std::string Text() const;
    void SetText(std::string_view text);

    bool IsFocused() const { return mFocused.Get() == this; }
    void SetFocused(bool focused);

    std::optional<Rect> TouchArea() const override { return Area(); }

private:
    void OnEnable() override;
    void OnDisable() override { SetFocused(false); }
    void OnFrame() override;
    void OnTouchClick(const TouchEvent& touch) override;

    bool WasTouchedElsewhere() const;
    void Insert(std::string_view typed);
    void Press(EKey key);
    void Show();
    void Blink();

    static inline Handle<TextInput> mFocused;

    Handle<Label> mLabel;
    /// Shown while there is no text.
    Handle<Object> mPlaceholder;
    Handle<Object> mCaret;
    /// In characters.
    int mLimit = 32;
    bool mFocusesWhenShown = false;

    std::u32string mText;
    std::u32string mComposition;
    size_t mCaretIndex = 0;
    double mEditedAt = 0;
};

}  // namespace brisolet::ui
