#pragma once

#include "ui/touch.h"

namespace brisolet::ui {

/// Turns the touches on its object into messages, which any component can answer with `On`: "OnPress"
/// with a bool (down or up), "OnClick", and "OnDrag" with a `Vec2` in design pixels. Unless something
/// else gives the object a touch area, that is the box round its widgets.
class EventForwarder final : public Component, public TouchListener {
public:
    static void Describe(Schema& schema);

    /// Gets the messages; without one they go to this object.
    Handle<Object> Target;

    /// The screen point of the touch last forwarded.
    Vec2 TouchPosition() const { return mTouchPosition; }
    std::optional<Rect> TouchArea() const override;

private:
    void OnTouchDown(const TouchEvent& touch) override { Forward(touch, "OnPress", true); }
    void OnTouchUp(const TouchEvent& touch) override { Forward(touch, "OnPress", false); }
    void OnTouchClick(const TouchEvent& touch) override { Forward(touch, "OnClick", {}); }
    bool OnTouchDrag(const TouchEvent& touch) override { return Forward(touch, "OnDrag", touch.Delta); }
    bool Forward(const TouchEvent& touch, std::string_view name, std::any argument);

    Vec2 mTouchPosition{0};
};

}  // namespace brisolet::ui
