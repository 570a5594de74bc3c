#pragma once

#include "engine/core/date_time.h"
#include "engine/ports/port.h"

namespace brisolet {

/// The device's calendar clock. The player can set it, so it may jump either way.
class Clock : public PortInterface {
public:
    virtual Ticks UtcNow() const = 0;
    /// Local time minus universal time, as in force at that moment.
    virtual Ticks UtcOffsetAt(Ticks utc) const = 0;
};

}  // namespace brisolet
