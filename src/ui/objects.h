#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/object.h"

namespace brisolet {
class Prefab;
}

namespace brisolet::ui {

/// A copy of the original as the parent's last child: on the parent's layer, at its origin, unscaled and
/// unturned. The copy of a hidden template is hidden.
Object& AddChild(Object& parent, const Object& original);
/// A copy of the layout as the parent's last child, on the parent's layer.
Object& AddChild(Object& parent, const Prefab& layout);
/// The same for the layout of that name; null if there is none.
Object* AddChild(Object& parent, std::string_view layoutName);

/// The box round an area of an object's local space, in the local space of `space`. If that is above the object,
/// its own scale doesn't matter and may be 0.
Rect AreaIn(const Object& space, const Object& object, const Rect& area);

/// The box round the widgets on and under `content`, in the local space of `space`. Hidden children don't
/// count, and a clipping panel counts as its window. None if there is no such widget.
std::optional<Rect> RelativeBounds(const Object& space, const Object& content);
/// The same in the object's own space.
std::optional<Rect> LocalBounds(const Object& object);
/// `LocalBounds` without regard to a panel on the object itself.
std::optional<Rect> ContentBounds(const Object& object);

}  // namespace brisolet::ui
