#pragma once

#include <optional>
#include <vector>

#include "engine/input.h"
#include "engine/scene/object.h"

namespace brisolet::ui {

struct TouchEvent {
    int Finger = -1;
    Vec2 Position{0};  ///< a screen point
    Vec2 Delta{0};     ///< of a drag, in design pixels

    /// The position in an object's local space.
    Vec2 In(const Object& object) const;
};

/// A second base for a component that answers the touches on its object. It hears them while it is live.
class TouchListener {
public:
    /// Where the object takes touches, in its local space. A box collider on the object holds over this.
    virtual std::optional<Rect> TouchArea() const { return std::nullopt; }
    /// Also hears the presses, and the drags and wheel turns that nothing used, of the objects under it.
    virtual bool HearsChildren() const { return false; }

    virtual void OnTouchDown(const TouchEvent&) {}
    /// Follows every press, however it ended, and comes before the click.
    virtual void OnTouchUp(const TouchEvent&) {}
    virtual void OnTouchClick(const TouchEvent&) {}
    /// True if it used the drag.
    virtual bool OnTouchDrag(const TouchEvent&) { return false; }
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

protected:
    ~TouchListener() = default;
};

/// Hands each finger to the frontmost object that takes touches where it came down, until it lifts.
/// An object takes touches through a box collider, a listener's touch area, or a widget that blocks.
class TouchRouter final : public Component {
public:
    /// In design pixels. A finger that goes farther drags, and will not click.
    static constexpr float kDragDistance = 14;

    /// The object that a touch at this screen point would go to.
    static Object* Pick(Vec2 screenPoint);
    /// In the object's local space; none if it takes no touches.
    static std::optional<Rect> TouchAreaOf(const Object& object);

    /// Whether the UI took this touch when it began, even if what took it has gone since.
    static bool IsOverUi(const Touch& touch);
    /// What the latest touch came down on; null if that was not the UI.
    static Object* Hovered();

private:
    struct Finger {
        int Id = -1;
        Handle<Object> Target;
        Vec2 Start{0};
        Vec2 Last{0};
        bool OverUi = false;
        bool Dragging = false;
        bool Lifted = false;
    };

    void OnEnable() override { mCurrent = this; }
    void OnInput() override;
    void Press(const Touch& touch);
    void Move(Finger& finger, Vec2 position);
    void Release(Finger& finger, const Touch& touch);
    void TurnWheel();
    Finger* FindFinger(int id);

    static inline Handle<TouchRouter> mCurrent;

    std::vector<Finger> mFingers;
    Handle<Object> mHovered;
};

}  // namespace brisolet::ui
