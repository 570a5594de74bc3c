#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "data/tables/level_rows.h"

namespace brisolet {

/// The combo gold of a serve, by how many came before it in its chain.
inline constexpr std::array<int, 5> kComboGold{0, 0, 10, 15, 15};
inline constexpr int kChainLength = kComboGold.size();

// A tip is a share of what the customer has spent.
inline constexpr float kCalmTip = 0.22f;
inline constexpr float kAngryTip = 0.11f;
inline constexpr float kFuriousTip = 0.05f;

inline int ComboMultiplier(const RegionBase& region) {
    return std::max(region.ComboMulti, 1);
}
inline int ComboGold(const RegionBase& region, int earlierServes) {
    return kComboGold.at(earlierServes) * ComboMultiplier(region);
}
/// What a whole chain earns.
inline int ChainGold(const RegionBase& region) {
    return (kComboGold[2] + kComboGold[3] + kComboGold[4]) * ComboMultiplier(region);
}
/// A half goes to the even neighbour.
inline int Tip(int spent, float share) {
    return static_cast<int>(std::lrint(static_cast<float>(spent) * share));
}

}  // namespace brisolet
