// The player record.

#include "data/player_data_manager.h"
#include "drive/command.h"

namespace brisolet::drive {
namespace {

// Refuses with a CommandError until a player is loaded, so Player().Save() runs only when
// HasData() holds.
void Save(Session&, Arguments&, Json&) {
    if (!Player().HasData()) throw CommandError("the game has not loaded a player");
    Player().Save();
}

const Command kSave("save", Save);

}  // namespace
}  // namespace brisolet::drive
