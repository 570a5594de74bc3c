#pragma once

#include "engine/scene/object.h"

namespace brisolet {

/// The area of an object that a touch can hit, in its local units.
class BoxCollider final : public Component {
public:
    static void Describe(Schema& schema);

    /// The live collider of that layer under a screen point: the nearest in z, then the one drawn in front.
    static BoxCollider* Pick(Vec2 screenPoint, ELayer layer = ELayer::Default);
    static const std::vector<BoxCollider*>& AllLive();

    Vec3 Center{0};
    Vec3 Size{1};

    Rect Area() const { return Rect::Around(Vec2(Center), Vec2(Size)); }
    bool Covers(Vec2 screenPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace brisolet
