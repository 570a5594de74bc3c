#pragma once

#include <string>

#include "ui/handlers.h"
#include "ui/touch.h"
#include "ui/widget.h"

namespace brisolet::ui {

/// Shows a value from 0 to 1 by how much of its foreground is drawn and by where its thumb stands.
class ProgressBar : public Widget {
public:
    static void Describe(Schema& schema);

    float Value() const { return mValue; }
    /// Clamped; what is not a number, such as 0 / 0, is 0. Calls no handler.
    void SetValue(float value);
    /// `count` out of `total`; 0 without a total.
    void SetValue(int count, int total) { SetValue(total > 0 ? float(count) / float(total) : 0); }

    /// The widget that shows the value, if there is one.
    Widget* Foreground();

protected:
    /// The value that a screen point stands for, unclamped.
    float ValueAt(const TouchEvent& touch);

private:
    void OnCreate() override { Show(); }
    void OnAreaChanged() override;
    void Show();
    /// The widget along whose full area the value runs.
    Widget& Track();

    float mValue = 0;
    EAxis mDirection = EAxis::Horizontal;
    Handle<Widget> mForeground;
    Handle<Object> mThumb;
};

/// A bar that the player can drag. Until it has a change handler or callback it is only a bar.
class Slider final : public ProgressBar, public TouchListener, public BindingSource {
public:
    static void Describe(Schema& schema);

    std::string ChangeHandler;
    CallbackOf<float> Changed;

    std::optional<Rect> TouchArea() const override;
    std::vector<Binding> Bindings() const override { return {{ChangeHandler, GetObject()}}; }

private:
    void OnTouchDown(const TouchEvent& touch) override { OnTouchDrag(touch); }
    bool OnTouchDrag(const TouchEvent& touch) override;
    bool IsDraggable() const { return !ChangeHandler.empty() || Changed; }
};

}  // namespace brisolet::ui
