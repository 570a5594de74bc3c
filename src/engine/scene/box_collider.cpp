/*
 * Keeps a list of the enabled colliders and finds the one that a screen point hits. `Pick` filters
 * the list by layer and `Covers`, then ranks the rest with `IsNearer`. The enable and disable
 * hooks maintain the list, so a hidden or removed collider leaves it before being freed.
 */
#include "engine/scene/box_collider.h"

#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"

namespace brisolet {
namespace {

std::vector<BoxCollider*> gLive;

bool IsNearer(const Object& a, const Object& b) {
    // The smaller z wins: -2 is nearer than 1. Equal z leaves the choice to the drawing order.
    const float difference = a.Position().z - b.Position().z;
    return difference != 0 ? difference < 0 : DrawList::IsInFront(a, b);
}

}  // namespace

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("center", &BoxCollider::Center);
    schema.Field("size", &BoxCollider::Size);
}

BoxCollider* BoxCollider::Pick(Vec2 screenPoint, ELayer layer) {
    BoxCollider* best = nullptr;
    for (BoxCollider* collider : gLive) {
        if (collider->GetObject().Layer() != layer || !collider->Covers(screenPoint)) continue;
        if (!best || IsNearer(collider->GetObject(), best->GetObject())) best = collider;
    }
    return best;
}

const std::vector<BoxCollider*>& BoxCollider::AllLive() {
    // This is the list itself, so enabling or disabling a collider during a loop over it
    // invalidates the iterators.
    return gLive;
}

bool BoxCollider::Covers(Vec2 screenPoint) const {
    const Object& object = GetObject();
    const Camera* camera = Camera::Of(object.Layer());
    // The first test also rules out an object scaled to nothing, for which every point is its origin.
    const Rect bounds = DrawList::ScreenBounds(object, Area());
    if (!camera || bounds.IsEmpty() || !bounds.Contains(screenPoint)) return false;
    return Area().Contains(object.WorldToLocal(camera->ScreenToWorld(screenPoint)));
}

void BoxCollider::OnEnable() {
    gLive.push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(gLive, this);
}

}  // namespace brisolet
