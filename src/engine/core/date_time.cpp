/*
 * Converts between ticks and calendar fields by way of whole days, with `std::chrono` doing the
 * calendar's arithmetic. The constructors clamp to the supported range, while `Parse` refuses text
 * that names no real date or time.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/core/strings.h"
#include "engine/ports/clock.h"

namespace brisolet {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kEpochDay = kUnixEpochTicks / kTicksPerDay;

// `chrono` counts days from 1970 and ticks count from year 1, hence the shift: tick 0 becomes day
// -719162, which is 1 January of year 1.
chrono::year_month_day CalendarDay(Ticks ticks) {
    return chrono::sys_days(chrono::days(ticks / kTicksPerDay - kEpochDay));
}

Ticks TicksOfDay(int year, int month, int day) {
    // The month must be from 1 to 12. A day past the month's end runs into the next one: 30
    // February 2027 becomes 2 March.
    const chrono::sys_days days = chrono::year(year) / month / day;
    return (days.time_since_epoch().count() + kEpochDay) * kTicksPerDay;
}

}  // namespace

Ticks Now() {
    const auto& clock = Port<Clock>::Get();
    const Ticks utc = clock.UtcNow();
    return utc + clock.UtcOffsetAt(utc);
}

DateTime::DateTime(Ticks ticks) : mTicks(std::clamp<Ticks>(ticks, 0, kMaxDateTicks)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(TicksOfDay(std::clamp(year, 1, 9999), month, day) + hour * kTicksPerHour + minute * kTicksPerMinute +
               second * kTicksPerSecond) {}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::array kLimits{9999, 12, 31, 23, 59, 59};
    std::string spaced(text);
    std::ranges::replace_if(
        spaced, [](char c) { return std::string_view("-/T:").find(c) != std::string_view::npos; }, ' ');
    const auto words = Words(spaced);
    // A date alone, with hour and minute, or with seconds too; an hour without minutes is refused.
    if (words.size() != 3 && words.size() != 5 && words.size() != 6) return std::nullopt;

    std::array<int, kLimits.size()> fields{};
    for (size_t i = 0; i < words.size(); ++i) {
        const auto number = ParseNumber(words[i]);
        // Every minus sign has become a space by now, so only the upper limits need a check.
        if (!number || *number > kLimits[i]) return std::nullopt;
        fields[i] = *number;
    }
    const auto [year, month, day, hour, minute, second] = fields;
    // Catches what the limits let through, such as month 0 or 30 February.
    if (year < 1 || !(chrono::year(year) / month / day).ok()) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(mTicks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(mTicks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(mTicks).day()));
}

DateTime DateTime::AddDays(int days) const {
    // Enough days to cross the whole calendar. Bounding the count first keeps the product within
    // 64 bits, and the constructor then clamps the sum.
    constexpr int64_t kAllDays = kMaxDateTicks / kTicksPerDay + 1;
    return DateTime(mTicks + std::clamp<int64_t>(days, -kAllDays, kAllDays) * kTicksPerDay);
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

}  // namespace brisolet
