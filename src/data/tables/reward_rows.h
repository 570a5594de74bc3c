#pragma once

#include <string>
#include <vector>

#include "data/enums.h"

namespace brisolet {

/// One kind of item.
struct ItemBase {
    int ID = 0;  ///< an `EItemId` for those used in levels
    std::string Name;
    std::string Icon;
    std::string Desc;
    EItemMain MainType{};
    EItemSub SubType{};
    int Level = 0;
    EItemQuality Quality{};
    std::string Model;
    int InShop = 0;      ///< flag
    int BuyGoldOne = 0;  ///< diamonds for one
    int UnlockLevel = 0;
    int OverlapLimit = 0;
};

/// Something to grant. Windows also make these up at run time.
struct RewardBase {
    int RewardID = 0;
    std::string RewardName;
    std::string RewardDesc;
    int Gold = 0;
    int Dimond = 0;
    std::vector<std::string> Items;  ///< item id, count, item id, count, ... in decimal
    int WuDiTime = 0;                ///< minutes of unlimited hearts
};

/// The lollipop machine at one level.
struct ItemUpgradeBase {
    int ID = 0;  ///< the item that it makes
    int Lv = 0;
    std::string Name;
    int Count = 0;         ///< how many a batch
    int Time = 0;          ///< how long a batch takes
    int Gold = 0;          ///< price of the upgrade
    int Capacity = 0;      ///< doubled by the weekly card
    int RestorePrice = 0;  ///< diamonds to finish a batch at once
};

/// What a chest may hold.
struct ChestRandom {
    int ID = 0;
    std::vector<int> Random;
    std::vector<int> Golds;
    std::vector<int> Cakes;
    std::vector<int> Items;
    std::vector<int> Zuan;
};

/// A prize of the lucky wheel.
struct ChouJiangBase {
    int ID = 0;
    int Level = 0;  ///< tier, from 1 (common) to 3
    int Reward = 0;
};

/// The sign-in gift of one day of the streak.
struct DailyBase {
    int ID = 0;
    int Reward = 0;
};

/// One step of the gifts for time played.
struct OnlineBase {
    int ID = 0;
    int Time = 0;  ///< minutes
    int Reward = 0;
};

}  // namespace brisolet
