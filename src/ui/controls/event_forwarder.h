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

    std::optional<Rect> TouchArea() const override;

private:
    void OnTouchDown(const TouchEvent&) override { Forward("OnPress", true); }
    void OnTouchUp(const TouchEvent&) override { Forward("OnPress", false); }
    void OnTouchClick(const TouchEvent&) override { Forward("OnClick", {}); }
    bool OnTouchDrag(const TouchEvent& touch) override { return Forward("OnDrag", touch.Delta); }
    bool Forward(std::string_view name, std::any argument);
};

}  // namespace brisolet::ui
