#pragma once

#include "drive/session.h"
#include "engine/scene/object.h"

namespace brisolet::drive {

/// Runs frames until the object's widget tweens have played and its scroll views are at rest, for 5 s at most.
void RunUntilSettled(Session& session, Handle<Object> object);

}  // namespace brisolet::drive
