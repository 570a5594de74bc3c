/*
 * Turns objects after a camera or a target, late in the frame. `FaceCamera` takes over the
 * direction in which a camera looks. `ChaseCamera` moves and rolls by `SmoothDamp`, whose
 * velocities it keeps from frame to frame, or jumps there with `reset`. Both set their rotation
 * through `Face`.
 */
#include "map/components/camera_components.h"

#include "engine/core/time.h"

namespace brisolet {
namespace {

constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};

/// Leaves the object as it is when the two directions don't settle a rotation.
void Face(Object& object, Vec3 forward, Vec3 up) {
    // The cross product vanishes when the directions are parallel or one is zero. Going on would
    // then divide by zero.
    if (glm::length(glm::cross(forward, up)) < 1e-6f) return;
    object.SetRotation(glm::quatLookAtLH(glm::normalize(forward), up));
}

/// One frame of a critically damped spring, solved exactly.
Vec3 SmoothDamp(Vec3 value, Vec3 target, Vec3& velocity, float smoothSeconds) {
    // The lower bound lets a smoothing time of 0 work: the value then reaches its target almost at
    // once.
    const float stiffness = 2 / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-stiffness * Time::Delta());
    const Vec3 offset = value - target;
    // From rest, 10 units away, with 0.5 s of smoothing and a frame of 0.25 s: stiffness is 4,
    // decay 0.37 and drift 10, so (10 + 10) * 0.37, about 7.4 units, remain.
    const Vec3 drift = (velocity + stiffness * offset) * Time::Delta();
    velocity = (velocity - stiffness * drift) * decay;
    return target + (offset + drift) * decay;
}

}  // namespace

REGISTER_COMPONENT(FaceCamera);
REGISTER_COMPONENT(ChaseCamera);

void FaceCamera::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("UpAxis", &FaceCamera::UpAxis);
    schema.Link("Camera", &FaceCamera::Camera);
}

void FaceCamera::OnLateFrame() {
    const auto* camera = Camera ? Camera.Get() : Camera::Main();
    if (!camera || !camera->IsEnabled()) return;
    Vec3 forward = camera->GetObject().Rotation() * kForward;
    // For a camera that looks straight down nothing is left of the direction, and `Face` keeps the
    // last rotation.
    if (UpAxis) forward.y = 0;
    Face(GetObject(), forward, kUp);
}

void ChaseCamera::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Link("LookAt", &ChaseCamera::LookAt);
    schema.Link("MoveTo", &ChaseCamera::MoveTo);
    schema.Link("RollTo", &ChaseCamera::RollTo);
    schema.Field("ChaseTime", &ChaseCamera::ChaseTime);
}

void ChaseCamera::OnLateFrame() {
    Object& object = GetObject();
    // Moves before it looks, so that the direction to `LookAt` is taken from the new place.
    if (MoveTo) object.SetPosition(SmoothDamp(object.Position(), MoveTo->Position(), mVelocity, ChaseTime));
    if (!LookAt) return;
    Look(RollTo ? SmoothDamp(object.Rotation() * kUp, RollTo->Rotation() * kUp, mRollVelocity, ChaseTime) : kUp);
}

void ChaseCamera::reset() {
    if (MoveTo) GetObject().SetPosition(MoveTo->Position());
    if (LookAt) Look(RollTo ? RollTo->Rotation() * kUp : kUp);
}

void ChaseCamera::Look(Vec3 up) {
    Face(GetObject(), LookAt->Position() - GetObject().Position(), up);
}

}  // namespace brisolet
