#include "scenes/scenes.h"
#include "support/temporary_folder.h"

namespace brisolet {

drive::Session& OpenQuietSession() {
    static const TemporaryFolder home;
    // Never destroyed: by the time of a static's destructor, the game's own statics are gone.
    static auto* session = new drive::Session({.Launch = {.Home = home.Path(), .Overrides = {"log.level=error"}}});
    return *session;
}

}  // namespace brisolet
