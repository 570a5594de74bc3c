#pragma once

#include <string>

#include "engine/scene/object.h"
#include "ui/touch.h"

namespace brisolet {

/// Dragging over this UI object spins a scene object about its vertical axis.
class DragGameObject final : public Component, public ui::TouchListener {
public:
    static void Describe(Schema& schema);

    float Speed = 1;
    std::string GameObjectName;

private:
    void OnFirstFrame() override;
    bool OnTouchDrag(const ui::TouchEvent& touch) override;

    Handle<Object> mTarget;
};

/// An on-screen stick with the children "Background/Touch" and "Background/Arrow". It feeds `InputHelper`.
class InputMove final : public Component, public ui::TouchListener {
public:
    static void Describe(Schema& schema);

private:
    void OnFrame() override;
    void OnTouchDown(const ui::TouchEvent&) override;
    void OnTouchUp(const ui::TouchEvent&) override;
    bool OnTouchDrag(const ui::TouchEvent& touch) override;

    /// How far the knob goes.
    float mDirection = 70;
    Vec2 mDelta{1, 0};
};

}  // namespace brisolet
