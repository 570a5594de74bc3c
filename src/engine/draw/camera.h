#pragma once

#include "engine/scene/object.h"

namespace brisolet {

/// An orthographic view of one layer, looking along z. The UI layer is drawn over the scene.
class Camera final : public Component {
public:
    static constexpr Color kDefaultBackground = Rgb(0x4a2a1a);

    static void Describe(Schema& schema);

    /// The live camera that draws the layer, if there is one.
    static Camera* Of(ELayer layer);
    static Camera* Main() { return Of(ELayer::Default); }
    static Camera* Ui() { return Of(ELayer::UI); }

    /// The UI's world point that covers a scene point, and the reverse, with z = 0; zero without both cameras.
    static Vec3 SceneToUi(Vec3 scenePoint);
    static Vec3 UiToScene(Vec3 uiPoint);

    ELayer Draws = ELayer::Default;
    /// Half the design area's height, in world units.
    float HalfHeight = 5;
    /// What the window is cleared to, when this is the main camera.
    Color Background = kDefaultBackground;

    float PixelsPerUnit() const;
    Vec2 WorldToScreen(Vec3 world) const;
    /// With z = 0.
    Vec3 ScreenToWorld(Vec2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace brisolet
