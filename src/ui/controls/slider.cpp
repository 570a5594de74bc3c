/*
 * Draws a clamped value as a shortened foreground and a moved thumb, and turns a drag back into a
 * value along the same track. Setting a value redraws only on a change; a drag goes through that
 * same setter and then reports the change, the named handler before the callback.
 */
#include "ui/controls/slider.h"

#include "ui/objects.h"

namespace brisolet::ui {

void ProgressBar::Describe(Schema& schema) {
    Widget::Describe(schema);
    schema.Field("value", &ProgressBar::mValue);
    schema.Field("direction", &ProgressBar::mDirection);
    schema.Link("foreground", &ProgressBar::mForeground);
    schema.Link("thumb", &ProgressBar::mThumb);
}
REGISTER_COMPONENT(ProgressBar);

void ProgressBar::SetValue(float value) {
    // NaN fails the comparison and becomes 0; kept, it would differ from itself at every later
    // call and redraw each time.
    value = value > 0 ? std::min(value, 1.0f) : 0;
    if (std::exchange(mValue, value) != value) Show();
}

Widget* ProgressBar::Foreground() {
    if (!mForeground) mForeground = Find<Widget>("Foreground");
    return mForeground.Get();
}

Widget& ProgressBar::Track() {
    Widget* foreground = Foreground();
    return foreground ? *foreground : *this;
}

void ProgressBar::OnAreaChanged() {
    if (IsLive()) Show();
}

void ProgressBar::Show() {
    const int axis = IndexOf(mDirection);
    if (Widget* foreground = Foreground(); foreground && !foreground->ShowShare(mValue)) {
        Vec2 share{1};
        share[axis] = mValue;
        foreground->Shorten(share);
    }
    if (!mThumb) mThumb = Find("Thumb");
    if (!mThumb) return;
    // The thumb's position counts in its parent's space, so the track is taken there. From -100 to
    // 100, 0.75 puts it at 50.
    const Rect track = AreaIn(*mThumb->Parent(), Track().GetObject(), Track().FullArea());
    Vec3 position = mThumb->LocalPosition();
    position[axis] = glm::mix(track.Min, track.Max, mValue)[axis];
    mThumb->SetLocalPosition(position);
}

float ProgressBar::ValueAt(const TouchEvent& touch) {
    const Rect track = Track().FullArea();
    return ((touch.In(Track().GetObject()) - track.Min) / track.Size())[IndexOf(mDirection)];
}

void Slider::Describe(Schema& schema) {
    ProgressBar::Describe(schema);
    schema.Field("change", &Slider::ChangeHandler, EReference::Handler);
}
REGISTER_COMPONENT(Slider);

std::optional<Rect> Slider::TouchArea() const {
    return IsDraggable() ? LocalBounds(GetObject()) : std::nullopt;
}

bool Slider::OnTouchDrag(const TouchEvent& touch) {
    if (!IsDraggable()) return false;
    const float before = Value();
    SetValue(ValueAt(touch));
    // Both values are clamped, so dragging on past an end reports nothing more.
    if (Value() != before) {
        Binding(ChangeHandler, GetObject()).Send();
        Changed(Value());
    }
    return true;
}

}  // namespace brisolet::ui
