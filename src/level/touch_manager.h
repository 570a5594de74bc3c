#pragma once

#include <vector>

#include "engine/input.h"

namespace brisolet {

struct MyFinger {
    static constexpr int kFree = -1;

    int id = kFree;
    Touch touch;
};

/// Gives each finger a slot for as long as it stays down, the frame in which it lifts included.
class TouchManager {
public:
    static constexpr int MAX_FINGERS = 4;

    static inline std::vector<MyFinger> mFingers;

    static void OnStart();
    static void OnUpdate();

private:
    static inline bool mInit = false;
};

}  // namespace brisolet
