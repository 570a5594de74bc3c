/*
 * Computes easing curves, and reads them by name. Several curves that slow down at the end are a
 * speeding-up one turned round: the progress still left goes through it, and the result is taken
 * from 1.
 */
#include "engine/motion/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brisolet {
namespace {

/// Dips a tenth below 0 before it rises.
float Back(float t) {
    constexpr float kPull = 1.70158f;
    // Below 0 until t reaches kPull / (kPull + 1), about 0.63.
    return t * t * ((kPull + 1) * t - kPull);
}

/// A fall and three rebounds, each half as long and so a quarter as high as the one before.
float Bounce(float t) {
    // Counted in lengths of the first fall: 1 for the fall, then rebounds of 1, 0.5 and 0.25, 2.75
    // in all.
    float time = t * 2.75f;
    if (time < 1) return time * time;
    time -= 1;
    float half = 0.5f;
    // For t = 0.8, time is 2.2, then 1.2 after the fall and 0.2 into the second rebound, at a
    // height of 1 - 0.0625 + 0.0025 = 0.94.
    for (; time > 2 * half && half > 0.125f; half /= 2) time -= 2 * half;
    return 1 - half * half + (time - half) * (time - half);
}

}  // namespace

float Ease(EEase ease, float progress) {
    if (progress <= 0 || progress >= 1) return progress <= 0 ? 0 : 1;
    const float t = progress;
    const float left = 1 - t;
    switch (ease) {
        case EEase::Linear: return t;
        case EEase::InQuad: return t * t;
        case EEase::OutQuad: return 1 - left * left;
        case EEase::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case EEase::InCubic: return t * t * t;
        case EEase::OutCubic: return 1 - left * left * left;
        case EEase::InBack: return Back(t);
        case EEase::OutBack: return 1 - Back(left);
        case EEase::OutBounce: return Bounce(t);
        case EEase::OutCirc: return std::sqrt(1 - left * left);
    }
    return t;
}

bool ParseValue(std::string_view text, EEase& value) {
    // In the order of `EEase`, as the position is cast to it.
    constexpr std::string_view kNames[] = {"Linear",   "InQuad", "OutQuad", "InOutSine", "InCubic",
                                           "OutCubic", "InBack", "OutBack", "OutBounce", "OutCirc"};
    const auto found = std::ranges::find(kNames, text);
    if (found == std::end(kNames)) return false;
    value = static_cast<EEase>(found - kNames);
    return true;
}

}  // namespace brisolet
