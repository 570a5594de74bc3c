/*
 * Derives repeatable numbers from a 64-bit state that `Next` advances once per draw.
 */
#include "engine/core/random.h"

#include <cstdlib>

namespace brisolet {

// A counter stepped by the golden ratio and scrambled by two multiply-and-shift rounds.
uint64_t RandomStream::Next() {
    uint64_t bits = mState += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max) {
    // 64 bits, as the distance between two ints may not fit in one.
    const int64_t span = int64_t{max} - min;
    // Returns without a draw, so the sequence doesn't advance.
    if (span == 0) return min;
    const auto step = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    // From 5 to 2 the span is -3 and the step 0 to 2, giving 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + step : min - step);
}

float RandomStream::Range(float min, float max) {
    // A float holds any 24-bit integer exactly, so the fraction runs from 0 to exactly 1.
    constexpr uint64_t kSteps = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() & kSteps) / kSteps);
}

}  // namespace brisolet
