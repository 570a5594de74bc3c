#pragma once

#include <string>
#include <string_view>

namespace brisolet {

struct LevelSetup;

/// What a win has just unlocked, or what comes next. An empty field leaves what the layout has.
struct UnlockTip {
    std::string_view Picture;
    std::string Text;  ///< localized
};

/// The next machine of the restaurant that the player has reached or, after the last, the next restaurant.
UnlockTip NextUnlock(const LevelSetup& highestLevel);

}  // namespace brisolet
