#pragma once

#include <vector>

#include "data/tables/reward_rows.h"

namespace brisolet {

struct RewardItem {
    int ID = 0;  ///< an `ItemBase` id
    int Count = 0;
};

/// The reward's `Items` as numbers. A pair that isn't two numbers is logged and left out.
std::vector<RewardItem> ItemsOf(const RewardBase& reward);

}  // namespace brisolet
