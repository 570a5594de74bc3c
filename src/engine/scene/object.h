#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/schema.h"
#include "engine/scene/transform.h"

namespace brisolet {

class Drawable;
class DrawGroup;

/// A node of the scene tree: a name, a transform, children and components. The y axis points up.
class Object final : public Tracked {
public:
    /// An empty, active object on its parent's layer; without a parent, at the top of the scene.
    static Object& Create(std::string_view name, Object* parent = nullptr);
    /// A copy of this subtree with the same name and local transform. Of a component, the fields of its
    /// `Schema` are copied, with references inside the subtree turned to the copy; it is then created anew.
    Object& Clone(Object* parent) const;
    /// Detaches the subtree and runs its disable and destroy hooks now; it is freed at the frame's end.
    void Destroy();
    /// The same after so many seconds of game time.
    void DestroyAfter(float seconds);
    /// Keeps the top-level object above this one, and all under it, when the scene changes.
    void KeepAcrossScenes();
    ~Object() override;

    const std::string& Name() const { return mName; }
    void SetName(std::string_view name) { mName = name; }
    /// The names from the top of the scene down to this object, joined by "/".
    std::string Path() const;

    // The tree

    /// Null at the top of the scene.
    Object* Parent() const { return mParent && mParent->mParent ? mParent : nullptr; }
    /// Becomes the last child, keeping the local transform.
    void SetParent(Object* parent);
    /// The same, keeping the place, rotation and size in the world instead.
    void SetParentInPlace(Object* parent);
    bool IsUnder(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    /// Null outside the range.
    Object* Child(int index) const;
    /// A snapshot, so a loop over it may add, move or destroy children.
    std::vector<Object*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// The object at a path such as "AnchorTop/Label", inactive ones included; null when there is none.
    /// ".." is the parent, and "*" any child under which the rest of the path is found.
    Object* Find(std::string_view path) const;
    /// Changes whenever a child is added, removed, reordered, shown or hidden.
    uint32_t ChildrenVersion() const { return mChildrenVersion; }

    void SetActive(bool active);
    bool IsActiveSelf() const { return mActiveSelf; }
    /// This object and all above it are active.
    bool IsActive() const { return mActive; }

    // Placement

    Vec3 LocalPosition() const { return mPosition; }
    Vec3 LocalScale() const { return mScale; }
    Quat LocalRotation() const { return mRotation; }
    /// Degrees about the view axis, anticlockwise, from -180 to 180.
    float LocalAngle() const;
    void SetLocalPosition(Vec3 position);
    void SetLocalScale(Vec3 scale);
    /// (scale, scale, 1)
    void SetLocalScale(float scale) { SetLocalScale({scale, scale, 1}); }
    void SetLocalRotation(Quat rotation);
    void SetLocalAngle(float degrees) { SetLocalRotation(RotationZ(degrees)); }

    Vec3 Position() const { return World().Origin; }
    Quat Rotation() const;
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);
    Vec3 LocalToWorld(Vec3 local) const { return World().Point(local); }
    /// An axis with a scale of 0 gives 0.
    Vec3 WorldToLocal(Vec3 world) const;
    const Transform& World() const {
        if (mWorldStale) RefreshWorld();
        return mWorld;
    }
    /// Changes whenever `World` does.
    uint32_t WorldVersion() const {
        World();
        return mWorldVersion;
    }

    // Drawing. Back to front: draw group, sorting layer (scene only), depth, then order in the tree.

    ELayer Layer() const { return mLayer; }
    /// Of the whole subtree.
    void SetLayer(ELayer layer);
    /// Added to the depth of the parent, so a subtree moves forward or back as one.
    int Depth() const { return mDepth; }
    void SetDepth(int depth) { mDepth = depth; }
    /// Holds for the subtree, down to objects that have their own.
    void SetSortingLayer(SortingLayer layer) { mSortingLayer = layer; }
    /// Multiplies the alpha of everything in the subtree.
    float Opacity() const { return mOpacity; }
    void SetOpacity(float opacity) { mOpacity = Clamp01(opacity); }

    // Components

    /// Its creation hook has run by the time it is returned, if the object is active.
    template <class T>
    T& Add() {
        auto& component = Attach(ComponentType::Of<T>());
        Wake(component);
        return static_cast<T&>(component);
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// The first component that is a `T`, which may be any base or interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : mComponents) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    /// The component on the object at `path`; null when either is missing.
    template <class T>
    T* Find(std::string_view path) const {
        const Object* object = Find(path);
        return object ? object->Get<T>() : nullptr;
    }
    /// On this object or the nearest above it.
    template <class T>
    T* GetInParents() const {
        for (const Object* object = this; object; object = object->Parent()) {
            if (T* found = object->Get<T>()) return found;
        }
        return nullptr;
    }
    /// On this object or the first under it in tree order, passing over hidden children.
    template <class T>
    T* GetInChildren() const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : mChildren) {
            if (T* found = child->mActiveSelf ? child->GetInChildren<T>() : nullptr) return found;
        }
        return nullptr;
    }
    /// On this object and all under it in tree order, hidden ones included.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found;
        Visit([&](const Object& object) { object.Collect(found); });
        return found;
    }
    /// Calls `visit` on this object and all under it, parents first. It must not change the tree.
    template <class Visitor>
    void Visit(Visitor&& visit) const {
        visit(const_cast<Object&>(*this));
        for (const auto& child : mChildren) child->Visit(visit);
    }

    // Messages (see Component::On)

    /// Runs the handlers of that name on this object's components; false when there is none.
    bool SendMessage(std::string_view name, const Message& message = {});
    bool Handles(std::string_view name) const;
    /// This object or the nearest above it that handles the message.
    Object* FindReceiver(std::string_view name);

private:
    friend class Component;
    friend class DrawList;
    friend class Drawable;
    friend class DrawGroup;
    friend class Prefab;
    friend class Scene;

    explicit Object(std::string_view name);

    /// The hidden parent of the top-level objects.
    static Object& Root();
    /// A child that stays asleep, whatever its flag says, until `RefreshActive`.
    Object& AddSleepingChild(std::string_view name);
    Object& CopyInto(Object& parent, CloneMap& copies) const;
    Component& Attach(const ComponentType& type);
    void Wake(Component& component);
    std::unique_ptr<Object> Detach();
    void RefreshActive();
    void MarkWorldStale();
    void RefreshWorld() const;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : mComponents) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    bool mActiveSelf = true;
    bool mActive = false;
    bool mKept = false;
    bool mDying = false;
    mutable bool mWorldStale = true;
    ELayer mLayer = ELayer::Default;
    std::optional<SortingLayer> mSortingLayer;
    int mDepth = 0;
    float mOpacity = 1;
    Drawable* mDrawables = nullptr;
    DrawGroup* mGroup = nullptr;
    std::vector<std::unique_ptr<Object>> mChildren;
    Object* mParent = nullptr;
    mutable uint32_t mWorldVersion = 0;
    uint32_t mChildrenVersion = 0;
    mutable Transform mWorld;
    Vec3 mPosition{0};
    Vec3 mScale{1};
    Quat mRotation = kNoRotation;
    std::vector<std::unique_ptr<Component>> mComponents;
    std::string mName;
};

template <class T>
T* Component::Get() const {
    return mObject->Get<T>();
}

template <class T>
T* Component::Find(std::string_view path) const {
    return mObject->Find<T>(path);
}

}  // namespace brisolet
