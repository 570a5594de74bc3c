/*
 * Turns the system's clock and time zone into engine ticks.
 */
#include "desktop/ports/system_clock.h"

#include <chrono>
#include <ctime>

namespace brisolet {

Ticks SystemClock::UtcNow() const {
    using TickSpan = std::chrono::duration<Ticks, std::ratio<1, kTicksPerSecond>>;
    // Floor rounds towards the past, also for times before 1970.
    return kUnixEpochTicks + std::chrono::floor<TickSpan>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Ticks SystemClock::UtcOffsetAt(Ticks utc) const {
    const std::time_t moment = (utc - kUnixEpochTicks) / kTicksPerSecond;
    std::tm local{};
    // A moment that can't be converted gets the offset 0.
    return localtime_r(&moment, &local) ? local.tm_gmtoff * kTicksPerSecond : 0;
}

}  // namespace brisolet
