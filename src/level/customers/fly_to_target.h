#pragma once

#include "engine/scene/object.h"

namespace brisolet {

// Both fly to the HUD's target icon, over everything else. Without a HUD nothing flies.

/// A copy of that icon, from a point of the UI's world.
void FlyTargetIconFrom(Vec3 from);
/// A copy of a widget, from where it is.
void FlyToTargetIcon(Object& widget);

}  // namespace brisolet
