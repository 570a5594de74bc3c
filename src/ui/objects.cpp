/*
 * Copies templates and layouts into a parent, and measures the boxes round widgets. The measuring
 * functions call each other down the tree: ContentBounds joins an object's own area with the
 * RelativeBounds of its active children, and RelativeBounds takes a child's LocalBounds and
 * converts it with AreaIn. A clipping panel ends the descent, since its window stands for whatever
 * is under it.
 */
#include "ui/objects.h"

#include "engine/assets/assets.h"
#include "engine/scene/prefab.h"
#include "ui/layout/panel.h"
#include "ui/widget.h"

namespace brisolet::ui {
namespace {

/// The box round an area after `map` has moved its corners.
template <class Map>
Rect Mapped(const Rect& area, Map map) {
    const Vec2 first = map(Vec3(area.Min, 0));
    Rect box{first, first};
    // Two opposite corners aren't enough after a turn. A 2 by 2 square round the origin, turned by
    // 45 degrees, has them at (0, -1.41) and (0, 1.41), which alone would give a box without
    // width.
    for (const Vec2 corner : {Vec2(area.Min.x, area.Max.y), area.Max, Vec2(area.Max.x, area.Min.y)}) {
        const Vec2 point = map(Vec3(corner, 0));
        box = box.Union({point, point});
    }
    return box;
}

void Include(std::optional<Rect>& bounds, const Rect& area) {
    bounds = bounds ? bounds->Union(area) : area;
}

/// Of the object's first widget that has a size; a button may have none and share its object with a picture.
std::optional<Rect> OwnArea(const Object& object) {
    const Widget* first = object.Get<Widget>();
    if (!first) return std::nullopt;
    if (const Rect area = first->Area(); area.Size() != Vec2(0)) return area;
    for (const Widget* widget : object.GetAll<Widget>()) {
        if (widget->Size() != Vec2(0)) return widget->Area();
    }
    return std::nullopt;
}

}  // namespace

Object& AddChild(Object& parent, const Object& original) {
    Object& copy = original.Clone(&parent);
    copy.SetLayer(parent.Layer());
    copy.SetLocalPosition(Vec3(0));
    copy.SetLocalRotation(kNoRotation);
    copy.SetLocalScale(Vec3(1));
    Widget::NoteLayoutChange();
    return copy;
}

Object& AddChild(Object& parent, const Prefab& layout) {
    Object& copy = layout.Instantiate(&parent);
    copy.SetLayer(parent.Layer());
    Widget::NoteLayoutChange();
    return copy;
}

Object* AddChild(Object& parent, std::string_view layoutName) {
    const auto layout = Assets::FindPrefab(layoutName);
    return layout ? &AddChild(parent, *layout) : nullptr;
}

Rect AreaIn(const Object& space, const Object& object, const Rect& area) {
    return Mapped(area, [&](Vec3 point) {
        // Each step goes from an object's space to its parent's, and stops before the transform of
        // `space` itself is applied.
        for (const Object* step = &object; step != &space; step = step->Parent()) {
            // Past the topmost parent `space` was not above the object, and the point is in world
            // space by now.
            if (!step) return space.WorldToLocal(point);
            point = step->LocalPosition() + step->LocalRotation() * (step->LocalScale() * point);
        }
        return point;
    });
}

std::optional<Rect> ContentBounds(const Object& object) {
    std::optional<Rect> bounds = OwnArea(object);
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Object& child = *object.Child(i);
        // Only children are tested for being active, so the object that is asked about is measured
        // even when it is hidden.
        if (const auto area = child.IsActiveSelf() ? RelativeBounds(object, child) : std::nullopt)
            Include(bounds, *area);
    }
    return bounds;
}

std::optional<Rect> LocalBounds(const Object& object) {
    const auto* panel = object.Get<Panel>();
    const auto clip = panel ? panel->ClipArea() : std::nullopt;
    return clip ? clip : ContentBounds(object);
}

std::optional<Rect> RelativeBounds(const Object& space, const Object& content) {
    const auto area = LocalBounds(content);
    return area ? std::optional(AreaIn(space, content, *area)) : std::nullopt;
}

}  // namespace brisolet::ui
