#pragma once

#include <array>
#include <functional>
#include <vector>

#include "level/numbers/menu.h"

namespace brisolet {

/// What a level's numbers are drawn from.
struct LevelTerms {
    const LevelSetup& Level;
    const RegionBase& Region;
    int Chapter = 1;
    bool LostLately = false;        ///< widens the slack
    bool ShortestPatience = false;  ///< an advised upgrade of an upgraded cooker is overdue
    /// What the player is expected to get for a dish; only money targets ask.
    std::function<int(const RegionAliasBase&)> Price;
};

/// The numbers that one attempt at a level is played with. Times are in milliseconds.
struct LevelNumbers {
    static constexpr int DEFAULT_FirstSpawn = 4000, DEFAULT_SpawnTime = 4000, DEFAULT_LastSpawn = 5000;
    static constexpr int DEFAULT_DensityMin = 1000, DEFAULT_Density = 2000, DEFAULT_DensityMax = 3000;
    static constexpr int DEFAULT_WaitTimeMin = 12000, DEFAULT_WaitTime = 25000, DEFAULT_WaitTimeMax = 25000;

    bool mForeverWait = false;
    int mWaitTime = DEFAULT_WaitTime;  ///< patience
    int mWaitTimeMin = DEFAULT_WaitTime;
    int mWaitTimeMax = DEFAULT_WaitTimeMax;
    int mSpawnTime = DEFAULT_SpawnTime;  ///< between two customers
    int mSpawnTimeMin = DEFAULT_SpawnTime;
    int mSpawnTimeMax = DEFAULT_SpawnTime;
    int mDensity = DEFAULT_Density;  ///< dishes for a thousand customers
    int mDensityMin = DEFAULT_DensityMin;
    int mDensityMax = DEFAULT_DensityMax;
    int mFirstSpawn = DEFAULT_FirstSpawn;
    int mLastSpawn = DEFAULT_LastSpawn;  ///< kept free of new customers at the end of a timed level
    int mDishTotalNumber = 10;
    int mCustomerTotalNumber = 10;
    DishList mDishsAliasBaseList;  ///< drawn in advance, so that they add up to a money target
};

inline constexpr int kMostDishesInOrder = 3;
/// Empty places are null.
using Order = std::array<const RegionAliasBase*, kMostDishesInOrder>;

/// A multiple of 100, from `min` up to but not including `max`.
int DrawInHundreds(int min, int max);
/// The first levels of each restaurant, which are given more spare dishes.
bool IsEasyLevel(int chapter, int levelId);
/// How many serves, in unbroken chains, earn a combo target.
int DishesForComboTarget(const LevelSetup& level, const RegionBase& region);

LevelNumbers DrawLevelNumbers(const LevelTerms& terms, Menu& menu);
/// How many dishes each customer gets, before shuffling. What doesn't fit in their orders is dropped.
std::vector<int> DealDishCounts(int customers, int dishes);
/// An order for each customer, as they arrive.
std::vector<Order> DealOrders(const LevelSetup& level, const LevelNumbers& numbers, Menu& menu);

}  // namespace brisolet
