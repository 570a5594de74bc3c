#include "ui/layout/follow_target.h"

#include "engine/draw/camera.h"

namespace brisolet::ui {
namespace {

/// In world units, far below a pixel. Moving by a rounding error would have the subtree placed anew each frame.
constexpr float kNoticeableDistance = 1e-5f;

}  // namespace

void FollowTarget::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Link("target", &FollowTarget::mTarget);
}
REGISTER_COMPONENT(FollowTarget);

void FollowTarget::SetTarget(Object* target) {
    mTarget = target;
    Follow();
}

void FollowTarget::Follow() {
    if (!mTarget) return;
    const Vec2 place = mTarget->Layer() == ELayer::UI ? mTarget->Position() : Camera::SceneToUi(mTarget->Position());
    if (glm::distance(place, Vec2(GetObject().Position())) > kNoticeableDistance) GetObject().SetPosition({place, 0});
}

}  // namespace brisolet::ui
