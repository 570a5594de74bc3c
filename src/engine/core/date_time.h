#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brisolet {

/// Steps of 100 ns. As a point in time they count from 1 January of year 1.
using Ticks = int64_t;

inline constexpr Ticks kTicksPerMillisecond = 10'000;
inline constexpr Ticks kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr Ticks kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr Ticks kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr Ticks kTicksPerDay = 24 * kTicksPerHour;
inline constexpr Ticks kUnixEpochTicks = 719'162 * kTicksPerDay;
inline constexpr Ticks kMaxDateTicks = 3'652'059 * kTicksPerDay - 1;

/// The device's local time.
Ticks Now();

/// A date and time of day in the years 1 to 9999, in no particular zone.
class DateTime {
public:
    DateTime() = default;
    /// Ticks outside the calendar are clamped to it.
    explicit DateTime(Ticks ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Now() { return DateTime(brisolet::Now()); }
    /// Reads "2027-03-10", optionally followed by " 12:00" or "T12:00:00"; "/" may stand for "-".
    static std::optional<DateTime> Parse(std::string_view text);

    Ticks ToTicks() const { return mTicks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(mTicks / kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(mTicks / kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(mTicks / kTicksPerSecond % 60); }
    /// The midnight that begins this day.
    DateTime Date() const { return DateTime(mTicks - mTicks % kTicksPerDay); }
    DateTime AddDays(int days) const;
    /// "2027-03-10 12:00:00"
    std::string ToString() const;

    Ticks operator-(DateTime other) const { return mTicks - other.mTicks; }
    auto operator<=>(const DateTime&) const = default;

private:
    Ticks mTicks = 0;
};

}  // namespace brisolet
