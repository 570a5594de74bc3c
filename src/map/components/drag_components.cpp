/*
 * Turns drags on UI objects into motion. `DragGameObject` finds its target by name at the first
 * frame and spins it with each drag. `InputMove` keeps the stick's direction in `mDelta` and
 * passes it on at every frame, also after the finger is lifted; only `IsPressed` tells whether the
 * stick is held.
 */
#include "map/components/drag_components.h"

#include "engine/scene/scene.h"
#include "shell/input_helper.h"
#include "shell/window/base_window.h"

namespace brisolet {

REGISTER_COMPONENT(DragGameObject);
REGISTER_COMPONENT(InputMove);

void DragGameObject::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("Speed", &DragGameObject::Speed);
    schema.Field("GameObjectName", &DragGameObject::GameObjectName);
}

void DragGameObject::OnFirstFrame() {
    mTarget = Scene::Find(GameObjectName);
}

bool DragGameObject::OnTouchDrag(const ui::TouchEvent& touch) {
    constexpr float kDegreesPerPixel = -0.5f;
    // At a `Speed` of 1, dragging 100 pixels to the right turns the target by -50 degrees.
    const Quat turn = glm::angleAxis(glm::radians(touch.Delta.x * kDegreesPerPixel * Speed), Vec3(0, 1, 0));
    if (mTarget) mTarget->SetLocalRotation(turn * mTarget->LocalRotation());
    return true;
}

void InputMove::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("radius", &InputMove::mDirection);
}

void InputMove::OnFrame() {
    InputHelper::DeltaMove = mDelta;
}

void InputMove::OnTouchDown(const ui::TouchEvent&) {
    InputHelper::IsPressed = true;
}

void InputMove::OnTouchUp(const ui::TouchEvent&) {
    InputHelper::IsPressed = false;
}

bool InputMove::OnTouchDrag(const ui::TouchEvent& touch) {
    const auto background = At(GetObject(), "Background");
    const Vec2 finger = touch.In(*background);
    // The length never exceeds 1. With a radius of 70, a finger 35 away gives 0.5 and one 140 away
    // gives 1. The tiny last value prevents a division by zero.
    mDelta = finger / std::max({glm::length(finger), mDirection, 1e-6f});
    At(*background, "Touch")->SetLocalPosition({mDelta * mDirection, 0});
    // With x given first, straight up is 0 degrees and right is -90.
    At(*background, "Arrow")->SetLocalAngle(-glm::degrees(std::atan2(mDelta.x, mDelta.y)));
    return true;
}

}  // namespace brisolet
