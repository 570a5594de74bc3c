#pragma once

#include <optional>

#include "drive/session.h"
#include "drive/target.h"

namespace brisolet::drive {

/// A screen point at which a finger would reach the object now, as near its middle as may be.
std::optional<Vec2> ReachablePoint(const Object& object);
/// Touches the point for a frame and lifts the finger; the release is heard in the next frame.
void TouchAndLift(Session& session, Vec2 screenPoint);
/// The `tap` command. Throws when the target can't be reached in time.
void Tap(Session& session, const Target& target);

}  // namespace brisolet::drive
