/*
 * Checks the bounds of random integers by drawing until each allowed value has turned up, and
 * dates through ticks, text and refused input.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/date_time.h"
#include "engine/core/random.h"

namespace brisolet {
namespace {

// A range from 5 to 2 runs downwards and gives 5, 4 or 3; equal bounds give that bound.
TEST(Random, IntegerRangeIncludesItsFirstBoundOnly) {
    const struct {
        int min, max;
        std::set<int> expected;
    } cases[] = {{2, 5, {2, 3, 4}}, {7, 7, {7}}, {5, 2, {3, 4, 5}}, {-2, 0, {-2, -1}}};
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(Random::Range(c.min, c.max));
        EXPECT_EQ(seen, c.expected);
    }
}

TEST(DateTime, CountsTicksFromYearOneAndRefusesDatesThatDoNotExist) {
    // 719,162 days lie before 1970, each of 864,000,000,000 ticks.
    EXPECT_EQ(DateTime(1970, 1, 1).ToTicks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::Parse("2028/2/28T23:59:58")->AddDays(1).ToString(), "2028-02-29 23:59:58");
    EXPECT_EQ(DateTime(INT64_MAX).ToString(), "9999-12-31 23:59:59");
    for (const char* text : {"", "2027-02-29", "2027-03-10 24:00", "2027-03-10 12", "soon"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace brisolet
