#pragma once

#include <string>
#include <vector>

#include "data/enums.h"

namespace brisolet {

inline constexpr int kIdsPerChapter = 10'000;
inline constexpr int kIdsPerLevel = 10;

/// The id of a map point, which is also that of its first sub-level.
constexpr int LevelIdOf(int chapter, int number) {
    return chapter * kIdsPerChapter + number * kIdsPerLevel;
}
constexpr int ChapterOf(int levelId) {
    return levelId / kIdsPerChapter;
}
/// The number that the player sees.
constexpr int LevelNumberOf(int levelId) {
    return levelId % kIdsPerChapter / kIdsPerLevel;
}

/// One scene: a level, a map or one of the fixed scenes.
struct LevelSetup {
    int ID = 0;  ///< chapter * 10000 + level * 10 + sub-level, or an `EFixedSceneID`
    ESceneType Type{};
    std::string Name;
    std::string Scene;
    std::string AssetBundle;    ///< the bundle that holds `Scene`; empty when it is built in
    std::vector<int> Sublevel;  ///< the levels played from this map point, in order
    int Chapter = 0;
    int RegionId = 0;
    int PreLevel = 0;  ///< must be passed first
    int ChestId = 0;
    ELevelSetupTargetType Target{};
    int TargetValue = 0;
    ELevelSetupLimitType Limit{};
    int Recommendation = 0;  ///< above 0: the first pass earns a key
    int Timer = 0;           ///< seconds; 0 or less limits the level by its customers instead
    int MinDensity = 0;      ///< dishes a customer, in thousandths
    int MaxDensity = 0;
    int MinSpawn = 0;  ///< ms between two customers
    int MaxSpawn = 0;
    int FirstSpawn = 0;  ///< ms before the first customer
    int MinWait = 0;     ///< ms of patience
    int MaxWait = 0;
    int ForeverWait = 0;          ///< flag: patience never runs out
    int Combo = 0;                ///< how elaborate the dishes are, and the combos' share of the target
    int ClearReward = 0;          ///< `RewardBase` of the first pass
    std::vector<int> Order;       ///< fixed orders, three entries a customer, repeated as needed
    std::vector<int> MachineLvs;  ///< event levels: machine id, forced level, machine id, ...
    int LastSpawn = 0;            ///< ms kept free at the end for the last customer
    int Hard = 0;
};

/// One chapter of the world map.
struct ChapterBase {
    int ID = 0;
    std::string Name;
    int Levels = 0;  ///< how many it has
    EChapterType Type{};
    int Pre = 0;          ///< the chapter before
    int LastChestId = 0;  ///< the chest that ends it
    std::vector<std::string> CustomerModels;
    std::string Music;
    int LevelId = 0;                      ///< `LevelSetup` of its map
    std::vector<std::string> CacheScene;  ///< scene bundles that it needs
    int HuoDongId = 0;
    int AchievementId = 0;
};

/// One restaurant.
struct RegionBase {
    int ID = 0;
    std::string Name;
    int PreId = 0;       ///< the restaurant before
    std::string Prefab;  ///< its scene object; as a number, the `LevelSetup` that its chest loads
    int Idx = 0;         ///< its place in the chapter
    std::string Music;
    int LikeCost = 0;
    int DishCost = 0;
    int ComboMulti = 0;    ///< below 1 counts as 1
    int ExchangeRate = 0;  ///< gold for one diamond
    int ChapterChestId = 0;
    std::vector<std::string> CacheScene;  ///< scene bundles that it needs
    int Chapter = 0;
};

/// One kitchen machine. Machines and foods share their ids.
struct RegionMachineBase {
    int ID = 0;
    ERegionMachineBaseType Type{};
    std::string Name;
    std::string Prefab;
    int Region = 0;
    int UnlockLevel = 0;              ///< passing it unlocks the machine; 0: there from the start
    int OverCook = 0;                 ///< ms until food burns
    int NextId = 0;                   ///< the machine that takes the output
    int CookingFood = 0;              ///< the food that comes out
    int DrinkMachine = 0;             ///< flag: each copy plays its own animation
    std::vector<int> FryMachineList;  ///< machines that the same tap starts
    int AutoPress = 0;                ///< flag: raw food starts cooking by itself
    int IdxOneToOne = 0;              ///< flag: copy n feeds copy n of the next machine
    int SaleOneByOne = 0;             ///< flag: dishes leave in order
    int PressCook = 0;                ///< flag: a tap on the machine cooks as well
    int CheckAlias = 0;               ///< flag: the recipe is checked
    int LinkFoodNum = 0;
    int DropNum = 0;       ///< how much counts as thrown away
    int CDBoxOffsetX = 0;  ///< where the progress bar sits
    int CDBoxOffsetY = 0;
    std::string AudioPress;
    std::string AudioUse;
    std::string AudioFinish;
    int Type2 = 0;  ///< after the first cooking phase: 0 done, 1 needs a flip, 2 needs an ingredient
};

/// A machine at one upgrade level, counted from 0.
struct RegionUpgradeBase {
    int ID = 0;  ///< the machine
    int Lv = 0;
    std::string Name;
    int UpgradeGold = 0;  ///< price of the next level; 0 at level 0: follows the first of `LvUpLink`
    int Time = 0;         ///< ms of cooking
    int Portions = 0;
    int SaleGold = 0;
    std::vector<int> LvUpLink;  ///< machines whose level goes with this one's
    int RecomLevel = 0;         ///< advised once this many of the chapter's levels are passed; 0: never
    int RecomPriority = 0;
    int UpgradeZuan = 0;  ///< price of the next level in diamonds
};

/// One dish that customers can order.
struct RegionAliasBase {
    int ID = 0;
    int RegionId = 0;
    std::string Name;
    int Type = 0;
    int HideFirst = 0;  ///< flag: the plate is hidden at first
    int PercentGroup = 0;
    int Percent = 0;                     ///< chance of being ordered, within `PercentGroup`
    std::vector<std::string> FoodAlias;  ///< the recipe: food ids in decimal
    int UiScale = 0;                     ///< this and the next three place the picture in the order bubble
    int UiRotate = 0;
    int UiX = 0;
    int UiY = 0;
};

/// One chest point of a chapter map.
struct ChapterChestBase {
    int ID = 0;
    std::string Name;
    EChapterChestBaseType Type{};
    int ReginId = 0;               ///< its restaurant
    int Recommendation = 0;        ///< keys needed
    std::vector<int> UnlockLevel;  ///< the levels behind it
    int Reward = 0;
    int PreLevel = 0;  ///< must be passed before it can be opened
    int HuoDongId = 0;
};

/// A tip for the loading window.
struct LoadingTips {
    int ID = 0;
    std::string Tips;
};

}  // namespace brisolet
