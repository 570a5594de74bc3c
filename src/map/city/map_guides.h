#pragma once

namespace brisolet {

/// The `LevelGuideBase` ids of the hints that a map gives.
struct EMapGuide {
    enum : int {
        HEARTS = 7,
        LOLLIPOP_MACHINE = 10,
        DAILY_TASK = 11,
        NEW_RESTAURANT = 12,
        CHALLENGE = 16,
        BONUS_LEVEL = 17,
        SIGN_IN = 19,
    };
};

}  // namespace brisolet
