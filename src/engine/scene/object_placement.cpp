/*
 * Converts between local and world placement. Setters change local values and mark the subtree
 * stale; `World` recomputes on demand, parents first. World setters translate into the parent's
 * space and reuse the local ones, so they need an object with a parent.
 */
#include "engine/scene/object.h"

namespace brisolet {
namespace {

float Unscale(float value, float scale) {
    return scale != 0 ? value / scale : 0;
}

Vec3 Unscale(Vec3 value, Vec3 scale) {
    return {Unscale(value.x, scale.x), Unscale(value.y, scale.y), Unscale(value.z, scale.z)};
}

Vec3 ScaleInWorld(const Object* object) {
    // Scales multiply axis by axis, ignoring rotation: 2 above 3 gives 6.
    return object ? ScaleInWorld(object->Parent()) * object->LocalScale() : Vec3(1);
}

}  // namespace

float Object::LocalAngle() const {
    // The angle is read from where the x axis ends up: a quarter turn gives (0, 1), hence 90
    // degrees.
    const Vec3 right = mRotation * Vec3(1, 0, 0);
    return glm::degrees(std::atan2(right.y, right.x));
}

void Object::SetLocalPosition(Vec3 position) {
    if (position != std::exchange(mPosition, position)) MarkWorldStale();
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale != std::exchange(mScale, scale)) MarkWorldStale();
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation != std::exchange(mRotation, rotation)) MarkWorldStale();
}

Quat Object::Rotation() const {
    return mParent ? mParent->Rotation() * mRotation : mRotation;
}

void Object::SetPosition(Vec3 world) {
    SetLocalPosition(mParent->WorldToLocal(world));
}

void Object::SetRotation(Quat world) {
    // The conjugate of a unit quaternion is its inverse, so this removes the parent's rotation.
    SetLocalRotation(glm::conjugate(mParent->Rotation()) * world);
}

Vec3 Object::WorldToLocal(Vec3 world) const {
    if (!mParent) return world;
    // Undoes position, rotation and scale in that order. At x = 10 with scale 2 and no rotation,
    // world 16 gives (16 - 10) / 2 = 3.
    return Unscale(glm::conjugate(mRotation) * (mParent->WorldToLocal(world) - mPosition), mScale);
}

void Object::SetParentInPlace(Object* parent) {
    const Object& target = parent ? *parent : Root();
    // World values are read under the old parent before any setter changes them. Moving comes
    // last, so hooks that it wakes see the final placement.
    const Vec3 position = target.WorldToLocal(Position());
    const Quat rotation = glm::conjugate(target.Rotation()) * Rotation();
    SetLocalScale(Unscale(ScaleInWorld(this), ScaleInWorld(parent)));
    SetLocalPosition(position);
    SetLocalRotation(rotation);
    SetParent(parent);
}

// Everything under a stale object is stale already.
void Object::MarkWorldStale() {
    // Stopping here is valid because `RefreshWorld` refreshes the parent first, so no fresh object
    // sits below a stale one.
    if (std::exchange(mWorldStale, true)) return;
    for (const auto& child : mChildren) child->MarkWorldStale();
}

void Object::RefreshWorld() const {
    if (mParent) {
        const Transform& parent = mParent->World();
        // Without rotation the axes only need scaling, which skips building a matrix.
        if (mRotation == kNoRotation) {
            mWorld = {parent.X * mScale.x, parent.Y * mScale.y, parent.Z * mScale.z, parent.Point(mPosition)};
        } else {
            const auto axes = glm::mat3_cast(mRotation);
            mWorld = {parent.Vector(axes[0] * mScale.x), parent.Vector(axes[1] * mScale.y),
                      parent.Vector(axes[2] * mScale.z), parent.Point(mPosition)};
        }
    }
    mWorldStale = false;
    // Counts recomputations, so several moves between two reads raise it once.
    ++mWorldVersion;
}

}  // namespace brisolet
