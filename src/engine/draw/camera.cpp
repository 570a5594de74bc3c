/*
 * Maps world points to window pixels and back, with the camera's own position at the window's
 * centre. Cameras list themselves while enabled, and points cross between layers by way of the
 * pixel that both cameras share.
 */
#include "engine/draw/camera.h"

#include "engine/draw/screen.h"

namespace brisolet {
namespace {

std::vector<Camera*> gLive;

Vec3 Carry(Vec3 point, const Camera* from, const Camera* to) {
    return from && to ? to->ScreenToWorld(from->WorldToScreen(point)) : Vec3(0);
}

}  // namespace

REGISTER_COMPONENT(Camera);

void Camera::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Choice("draws", &Camera::Draws, {{"Default", ELayer::Default}, {"UI", ELayer::UI}});
    schema.Field("halfHeight", &Camera::HalfHeight);
    schema.Field("background", &Camera::Background);
}

Camera* Camera::Of(ELayer layer) {
    // With two live cameras on a layer, the one enabled first is found.
    const auto found = std::ranges::find(gLive, layer, &Camera::Draws);
    return found != gLive.end() ? *found : nullptr;
}

Vec3 Camera::SceneToUi(Vec3 scenePoint) {
    return Carry(scenePoint, Main(), Ui());
}

Vec3 Camera::UiToScene(Vec3 uiPoint) {
    return Carry(uiPoint, Ui(), Main());
}

float Camera::PixelsPerUnit() const {
    // At the design size with a half height of 5 this is 1 * 750 / 2 / 5 = 75 pixels.
    return Screen::Scale() * Screen::kDesignSize.y / 2 / HalfHeight;
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    return Vec2(world - GetObject().Position()) * PixelsPerUnit() + Screen::Size() / 2.0f;
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    return {(screen - Screen::Size() / 2.0f) / PixelsPerUnit() + Vec2(GetObject().Position()), 0};
}

void Camera::OnEnable() {
    gLive.push_back(this);
}

void Camera::OnDisable() {
    std::erase(gLive, this);
}

}  // namespace brisolet
