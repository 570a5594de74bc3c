#pragma once

#include "engine/core/math.h"

namespace brisolet {

/// The state of an on-screen stick.
class InputHelper {
public:
    static inline Vec2 DeltaMove{1, 0};
    static inline bool IsPressed = false;

    static void Clear() {
        DeltaMove = {1, 0};
        IsPressed = false;
    }
};

}  // namespace brisolet
