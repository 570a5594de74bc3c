/*
 * Supplies the engine's clock port with the machine's real time.
 */
#pragma once

#include "engine/ports/clock.h"

namespace brisolet {

class SystemClock : public Clock {
public:
    Ticks UtcNow() const override;
    Ticks UtcOffsetAt(Ticks utc) const override;
};

}  // namespace brisolet
