#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ports/port.h"

namespace brisolet {

struct Notification {
    int Id = 0;
    int64_t DelayMilliseconds = 0;
    std::string Title;
    std::string Text;
    Color Accent = kWhite;
    bool Sound = true;
    bool Vibration = true;
    bool Light = true;
    std::string LargeIcon;
    std::string SoundName;
    std::string Channel = "default";
    std::vector<std::string> Actions;
};

/// Reminders that the device shows while the game is away. Either call may throw.
class Notifications : public PortInterface {
public:
    /// Takes the place of a pending one with the same id.
    virtual void Schedule(const Notification& notification) = 0;
    /// Those shown and those pending.
    virtual void ClearAll() = 0;
};

}  // namespace brisolet
