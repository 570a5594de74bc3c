#pragma once

#include "drive/session.h"

namespace brisolet::drive {

enum class EUpgrades { Advised, None, All };

/// Makes the player one who has just reached the level: every map point before it is passed, as are the earlier
/// sub-levels of its own, their chests are open, and the restaurant's machines have those upgrades. A level
/// that is on no map counts as coming after all of its restaurant's. Nothing is saved.
void PrepareLevel(Session& session, int levelId, EUpgrades upgrades);

}  // namespace brisolet::drive
