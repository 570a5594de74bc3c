/*
 * Lists the members of each table row with a number for each, and runs a visitor over the manager
 * of every table. The numbers are written out instead of following from the position in the list.
 * A new table needs its row struct, a manager alias in tables.h, a field list here and an entry in
 * BRISOLET_EACH_TABLE; ForEachTable then reaches it without further change. Member names keep the
 * spelling of their structs, odd ones included.
 */
#pragma once

#include "data/codec/fields.h"
#include "data/tables.h"

namespace brisolet {

// Enums such as Type, Target and Limit are listed just like the integers. Order and MachineLvs are
// flat lists whose grouping isn't expressed here: six entries of Order make two customers, and
// four of MachineLvs make two machines with their levels.
BRISOLET_FIELDS(LevelSetup, FIELD(1, ID), FIELD(2, Type), FIELD(3, Name), FIELD(4, Scene), FIELD(5, AssetBundle),
                FIELD(6, Sublevel), FIELD(7, Chapter), FIELD(8, RegionId), FIELD(9, PreLevel), FIELD(10, ChestId),
                FIELD(11, Target), FIELD(12, TargetValue), FIELD(13, Limit), FIELD(14, Recommendation),
                FIELD(15, Timer), FIELD(16, MinDensity), FIELD(17, MaxDensity), FIELD(18, MinSpawn),
                FIELD(19, MaxSpawn), FIELD(20, FirstSpawn), FIELD(21, MinWait), FIELD(22, MaxWait),
                FIELD(23, ForeverWait), FIELD(24, Combo), FIELD(25, ClearReward), FIELD(26, Order),
                FIELD(27, MachineLvs), FIELD(28, LastSpawn), FIELD(29, Hard));

BRISOLET_FIELDS(ChapterBase, FIELD(1, ID), FIELD(2, Name), FIELD(3, Levels), FIELD(4, Type), FIELD(5, Pre),
                FIELD(6, LastChestId), FIELD(7, CustomerModels), FIELD(8, Music), FIELD(9, LevelId),
                FIELD(10, CacheScene), FIELD(11, HuoDongId), FIELD(12, AchievementId));

// Prefab has to stay a string even where it holds a number, because the same member names a scene
// object in other rows.
BRISOLET_FIELDS(RegionBase, FIELD(1, ID), FIELD(2, Name), FIELD(3, PreId), FIELD(4, Prefab), FIELD(5, Idx),
                FIELD(6, Music), FIELD(7, LikeCost), FIELD(8, DishCost), FIELD(9, ComboMulti), FIELD(10, ExchangeRate),
                FIELD(11, ChapterChestId), FIELD(12, CacheScene), FIELD(13, Chapter));

// Type and Type2 are separate members: number 2 is the enum for the kind of machine, number 24 a
// plain integer for what follows the first cooking phase.
BRISOLET_FIELDS(RegionMachineBase, FIELD(1, ID), FIELD(2, Type), FIELD(3, Name), FIELD(4, Prefab), FIELD(5, Region),
                FIELD(6, UnlockLevel), FIELD(7, OverCook), FIELD(8, NextId), FIELD(9, CookingFood),
                FIELD(10, DrinkMachine), FIELD(11, FryMachineList), FIELD(12, AutoPress), FIELD(13, IdxOneToOne),
                FIELD(14, SaleOneByOne), FIELD(15, PressCook), FIELD(16, CheckAlias), FIELD(17, LinkFoodNum),
                FIELD(18, DropNum), FIELD(19, CDBoxOffsetX), FIELD(20, CDBoxOffsetY), FIELD(21, AudioPress),
                FIELD(22, AudioUse), FIELD(23, AudioFinish), FIELD(24, Type2));

// The manager's key is ID and Lv together, so one machine has a row for each upgrade level, and
// neither member identifies a row alone.
BRISOLET_FIELDS(RegionUpgradeBase, FIELD(1, ID), FIELD(2, Lv), FIELD(3, Name), FIELD(4, UpgradeGold), FIELD(5, Time),
                FIELD(6, Portions), FIELD(7, SaleGold), FIELD(8, LvUpLink), FIELD(9, RecomLevel),
                FIELD(10, RecomPriority), FIELD(11, UpgradeZuan));

// FoodAlias holds food ids as decimal strings, unlike FryMachineList above, which holds machine
// ids as integers. Code that compares the two kinds of id has to convert first.
BRISOLET_FIELDS(RegionAliasBase, FIELD(1, ID), FIELD(2, RegionId), FIELD(3, Name), FIELD(4, Type), FIELD(5, HideFirst),
                FIELD(6, PercentGroup), FIELD(7, Percent), FIELD(8, FoodAlias), FIELD(9, UiScale), FIELD(10, UiRotate),
                FIELD(11, UiX), FIELD(12, UiY));

// UnlockLevel is a list of levels here, but a single integer in RegionMachineBase and ItemBase.
// The shared name doesn't mean a shared type.
BRISOLET_FIELDS(ChapterChestBase, FIELD(1, ID), FIELD(2, Name), FIELD(3, Type), FIELD(4, ReginId),
                FIELD(5, Recommendation), FIELD(6, UnlockLevel), FIELD(7, Reward), FIELD(8, PreLevel),
                FIELD(9, HuoDongId));

BRISOLET_FIELDS(LoadingTips, FIELD(1, ID), FIELD(2, Tips));

BRISOLET_FIELDS(ItemBase, FIELD(1, ID), FIELD(2, Name), FIELD(3, Icon), FIELD(4, Desc), FIELD(5, MainType),
                FIELD(6, SubType), FIELD(7, Level), FIELD(8, Quality), FIELD(9, Model), FIELD(10, InShop),
                FIELD(11, BuyGoldOne), FIELD(12, UnlockLevel), FIELD(13, OverlapLimit));

// Keyed by RewardID instead of ID. Items alternates id and count as strings: "3", "2", "7", "1"
// grants two of item 3 and one of item 7, so a well-formed list has an even length.
BRISOLET_FIELDS(RewardBase, FIELD(1, RewardID), FIELD(2, RewardName), FIELD(3, RewardDesc), FIELD(4, Gold),
                FIELD(5, Dimond), FIELD(6, Items), FIELD(7, WuDiTime));

// Also keyed by ID and Lv. Count and Time describe one batch, while Gold is paid once for the
// upgrade and RestorePrice is in diamonds.
BRISOLET_FIELDS(ItemUpgradeBase, FIELD(1, ID), FIELD(2, Lv), FIELD(3, Name), FIELD(4, Count), FIELD(5, Time),
                FIELD(6, Gold), FIELD(7, Capacity), FIELD(8, RestorePrice));

BRISOLET_FIELDS(ChestRandom, FIELD(1, ID), FIELD(2, Random), FIELD(3, Golds), FIELD(4, Cakes), FIELD(5, Items),
                FIELD(6, Zuan));

BRISOLET_FIELDS(ChouJiangBase, FIELD(1, ID), FIELD(2, Level), FIELD(3, Reward));

BRISOLET_FIELDS(DailyBase, FIELD(1, ID), FIELD(2, Reward));

// Time is in minutes here but in milliseconds in RegionUpgradeBase. A field entry carries no unit,
// so readers must know it from the row type.
BRISOLET_FIELDS(OnlineBase, FIELD(1, ID), FIELD(2, Time), FIELD(3, Reward));

BRISOLET_FIELDS(ShopItem, FIELD(1, ID), FIELD(2, ItemID), FIELD(3, Gem), FIELD(4, Num));

// The three pay tables, this one and the next two, are keyed by ID and Plantform, so one ID can
// have a separate row for each Plantform. All three put RMB at 4 and RMBios at 5, but 6 differs:
// Gem here, then Reward, then Diamond.
BRISOLET_FIELDS(ShopPay, FIELD(1, ID), FIELD(2, Plantform), FIELD(3, Languange), FIELD(4, RMB), FIELD(5, RMBios),
                FIELD(6, Gem), FIELD(7, Icon), FIELD(8, Time));

BRISOLET_FIELDS(LiBaoPayBase, FIELD(1, ID), FIELD(2, Plantform), FIELD(3, Name), FIELD(4, RMB), FIELD(5, RMBios),
                FIELD(6, Reward), FIELD(7, PriceOld), FIELD(8, Zhe), FIELD(9, InShop), FIELD(10, UnlockLevel),
                FIELD(11, Group), FIELD(12, PreId), FIELD(13, TimeLimit));

BRISOLET_FIELDS(ZhouKaPayBase, FIELD(1, ID), FIELD(2, Plantform), FIELD(3, Name), FIELD(4, RMB), FIELD(5, RMBios),
                FIELD(6, Diamond), FIELD(7, TotalDay), FIELD(8, RewardId));

// The key member is spelt Id, not ID, which is why the manager alias names it explicitly.
BRISOLET_FIELDS(Task, FIELD(1, Id), FIELD(2, RewardId), FIELD(3, Name), FIELD(4, Type), FIELD(5, Target),
                FIELD(6, Target2), FIELD(7, Count));

BRISOLET_FIELDS(TaskType, FIELD(1, ID), FIELD(2, Desc), FIELD(3, Type));

BRISOLET_FIELDS(TaskAchievement, FIELD(1, ID), FIELD(2, Lv), FIELD(3, Name), FIELD(4, Type), FIELD(5, Count),
                FIELD(6, Reward), FIELD(7, Target), FIELD(8, TargetName));

// Gives a range from MinCount to MaxCount where TaskAchievement has a single Count, so the two
// lists part ways after number 4, though both tables are keyed by ID and Lv.
BRISOLET_FIELDS(TaskDaily, FIELD(1, ID), FIELD(2, Lv), FIELD(3, Name), FIELD(4, Type), FIELD(5, MinCount),
                FIELD(6, MaxCount), FIELD(7, RewardList));

BRISOLET_FIELDS(HuoDongBase, FIELD(1, ID), FIELD(2, Name), FIELD(3, Type), FIELD(4, LimitTime), FIELD(5, Time),
                FIELD(6, StartDate), FIELD(7, ReStartDay), FIELD(8, Icon), FIELD(9, Scene), FIELD(10, LevelChest),
                FIELD(11, FinishChest), FIELD(12, MaxCount), FIELD(13, Target), FIELD(14, Reward), FIELD(15, Desc));

BRISOLET_FIELDS(AccountAttrib, FIELD(1, ID), FIELD(2, Exp), FIELD(3, ClearReward), FIELD(4, Name));

// Shares its first five entries with LevelGuideBase. After them the numbers drift apart even for
// members of the same name: Finished is 13 here and 12 there, Delay 16 and 15. Neither list can be
// copied over the other.
BRISOLET_FIELDS(NewGuideBase, FIELD(1, ID), FIELD(2, Step), FIELD(3, Name), FIELD(4, Text), FIELD(5, PreGuide),
                FIELD(6, PreLevel), FIELD(7, Quest), FIELD(8, Item), FIELD(9, ItemCount), FIELD(10, Window),
                FIELD(11, Control), FIELD(12, HideBG), FIELD(13, Finished), FIELD(14, NoSkip), FIELD(15, Arrow),
                FIELD(16, Delay), FIELD(17, DoneType), FIELD(18, Operation), FIELD(19, Audio), FIELD(20, Pause),
                FIELD(21, KeepTime), FIELD(22, NoMove), FIELD(23, SendMessage), FIELD(24, ControlActive),
                FIELD(25, CancelWindows));

// Audio is an integer in this row but a string in NewGuideBase, so the two can't be handled by the
// same code without a conversion.
BRISOLET_FIELDS(LevelGuideBase, FIELD(1, ID), FIELD(2, Step), FIELD(3, Name), FIELD(4, Text), FIELD(5, PreGuide),
                FIELD(6, LevelId), FIELD(7, State), FIELD(8, MahineId), FIELD(9, Idx), FIELD(10, Position),
                FIELD(11, Ui), FIELD(12, Finished), FIELD(13, NoSkip), FIELD(14, Arrow), FIELD(15, Delay),
                FIELD(16, DoneType), FIELD(17, Operation), FIELD(18, Audio), FIELD(19, Pause), FIELD(20, KeepTime),
                FIELD(21, OffsetX), FIELD(22, OffsetY), FIELD(23, EllipseRound));

// Keyed by QuestID. Icon, Name, LeftRight and Text run in parallel: index 2 in each belongs to the
// third line spoken, so they should be edited together and kept at equal length.
BRISOLET_FIELDS(TalkBase, FIELD(1, QuestID), FIELD(2, PreQuest), FIELD(3, Condition), FIELD(4, TriggerLevel),
                FIELD(5, LimitLevel), FIELD(6, Icon), FIELD(7, Name), FIELD(8, LeftRight), FIELD(9, Text));

// Number 4 is skipped: FreeDiamond is the fourth entry but has number 5. Numbering by position
// would shift it and the four members after it.
BRISOLET_FIELDS(DefaultSettingBase, FIELD(1, ID), FIELD(2, AllPackView), FIELD(3, ChouJiangTime), FIELD(5, FreeDiamond),
                FIELD(6, ChaPing), FIELD(7, FreeRelive), FIELD(8, ChaPing2), FIELD(9, FreeRelive2));

BRISOLET_FIELDS(ChannelUrlBase, FIELD(1, ID), FIELD(2, Channel), FIELD(3, Name), FIELD(4, Url), FIELD(5, RewardVideoId),
                FIELD(6, QianDaoRewardRemark), FIELD(7, QianDaoHuoDongRemark), FIELD(8, StartDate), FIELD(9, Time));

BRISOLET_FIELDS(BuffBase, FIELD(1, ID), FIELD(2, Desc), FIELD(3, Type), FIELD(4, Time), FIELD(5, Delta),
                FIELD(6, AttribEffect), FIELD(7, Multipy), FIELD(8, Add), FIELD(9, UnitAction), FIELD(10, Effect),
                FIELD(11, KeepEffect), FIELD(12, EndEffect), FIELD(13, Override));

// Has no ID at all; Role and Index together make the key.
BRISOLET_FIELDS(DefaultPlayerEquip, FIELD(1, Role), FIELD(2, Index), FIELD(3, Item), FIELD(4, Equiped),
                FIELD(5, Number));

// The nine attributes from NitrogenAcceleration to RewardGoldMultiple recur in the same order in
// InGameAttrib, PlayerAttrib and TalentBase. They take numbers 3 to 11 in the first three and 7 to
// 15 in TalentBase.
BRISOLET_FIELDS(EquipAttrib, FIELD(1, ID), FIELD(2, Name), FIELD(3, NitrogenAcceleration), FIELD(4, EnginePower),
                FIELD(5, TireGrip), FIELD(6, Spring), FIELD(7, MaximumSpeed), FIELD(8, NitrogenMultiple),
                FIELD(9, FractionMultiple), FIELD(10, RewardExpMultiple), FIELD(11, RewardGoldMultiple));

BRISOLET_FIELDS(GameStore, FIELD(1, ID), FIELD(2, Name), FIELD(3, Price));

BRISOLET_FIELDS(InGameAttrib, FIELD(1, ID), FIELD(2, Level), FIELD(3, NitrogenAcceleration), FIELD(4, EnginePower),
                FIELD(5, TireGrip), FIELD(6, Spring), FIELD(7, MaximumSpeed), FIELD(8, NitrogenMultiple),
                FIELD(9, FractionMultiple), FIELD(10, RewardExpMultiple), FIELD(11, RewardGoldMultiple));

BRISOLET_FIELDS(InGameStore, FIELD(1, ID), FIELD(2, Name), FIELD(3, Price));

// Three runs follow the same order from One to Four: points start at 10, scores at 15 and gold at
// 20, so the entries for Three are 12, 17 and 22. Points and scores each end with an UnDone entry,
// but gold has none.
BRISOLET_FIELDS(MixBase, FIELD(1, ID), FIELD(2, MaxLevel), FIELD(3, ChestOne), FIELD(4, CountdownTime),
                FIELD(5, NitrogenAcceleration), FIELD(6, EnginePower), FIELD(7, TireGrip), FIELD(8, Spring),
                FIELD(9, MaximumSpeed), FIELD(10, OnePoint), FIELD(11, TwoPoint), FIELD(12, ThreePoint),
                FIELD(13, FourPoint), FIELD(14, UnDonePoint), FIELD(15, OneScore), FIELD(16, TwoScore),
                FIELD(17, ThreeScore), FIELD(18, FourScore), FIELD(19, UnDoneScore), FIELD(20, OneGold),
                FIELD(21, TwoGold), FIELD(22, ThreeGold), FIELD(23, FourGold));

// Extends the attribute rows with four members of its own, placed after the shared nine so that
// those keep numbers 3 to 11.
BRISOLET_FIELDS(PlayerAttrib, FIELD(1, ID), FIELD(2, Level), FIELD(3, NitrogenAcceleration), FIELD(4, EnginePower),
                FIELD(5, TireGrip), FIELD(6, Spring), FIELD(7, MaximumSpeed), FIELD(8, NitrogenMultiple),
                FIELD(9, FractionMultiple), FIELD(10, RewardExpMultiple), FIELD(11, RewardGoldMultiple),
                FIELD(12, NextWaypointPassRadius), FIELD(13, NitrogenProbability), FIELD(14, UseGem), FIELD(15, Desc));

// The five ItemBase members are separate fields, not a list, so a sixth would need a new member
// and a new number.
BRISOLET_FIELDS(RandomAI, FIELD(1, ID), FIELD(2, Icon), FIELD(3, UnitBaseIDSimple), FIELD(4, UnitBaseIDCommon),
                FIELD(5, UnitBaseIDDifficult), FIELD(6, ItemBaseI), FIELD(7, ItemBaseII), FIELD(8, ItemBaseIII),
                FIELD(9, ItemBaseIV), FIELD(10, ItemBaseV), FIELD(11, LevelUpType), FIELD(12, LevelUpLv));

BRISOLET_FIELDS(RandomItemBase, FIELD(1, ID), FIELD(2, Type), FIELD(3, Weights), FIELD(4, Prefab));

BRISOLET_FIELDS(RandomName, FIELD(1, ID), FIELD(2, Name));

BRISOLET_FIELDS(SkillBase, FIELD(1, ID), FIELD(2, Name), FIELD(3, Icon), FIELD(4, Desc), FIELD(5, Effect),
                FIELD(6, Time));

// Six members come before the shared attributes, which puts each of them four higher than in
// EquipAttrib: EnginePower is 8 instead of 4.
BRISOLET_FIELDS(TalentBase, FIELD(1, ID), FIELD(2, Type), FIELD(3, PrePose), FIELD(4, Name), FIELD(5, Point),
                FIELD(6, Icon), FIELD(7, NitrogenAcceleration), FIELD(8, EnginePower), FIELD(9, TireGrip),
                FIELD(10, Spring), FIELD(11, MaximumSpeed), FIELD(12, NitrogenMultiple), FIELD(13, FractionMultiple),
                FIELD(14, RewardExpMultiple), FIELD(15, RewardGoldMultiple));

BRISOLET_FIELDS(UnitBase, FIELD(1, ID), FIELD(2, Name), FIELD(3, Desc), FIELD(4, Icon), FIELD(5, Prefab),
                FIELD(6, ShowPrefab));

// clang-format off
/// Applies a macro to the row of every table.
#define BRISOLET_EACH_TABLE(X) \
    X(AccountAttrib) X(BuffBase) X(ChannelUrlBase) X(ChapterBase) X(ChapterChestBase) X(ChestRandom) \
    X(ChouJiangBase) X(DailyBase) X(DefaultPlayerEquip) X(DefaultSettingBase) X(EquipAttrib) X(GameStore) \
    X(HuoDongBase) X(InGameAttrib) X(InGameStore) X(ItemBase) X(ItemUpgradeBase) X(LevelGuideBase) X(LevelSetup) \
    X(LiBaoPayBase) X(LoadingTips) X(MixBase) X(NewGuideBase) X(OnlineBase) X(PlayerAttrib) X(RandomAI) \
    X(RandomItemBase) X(RandomName) X(RegionAliasBase) X(RegionBase) X(RegionMachineBase) X(RegionUpgradeBase) \
    X(RewardBase) X(ShopItem) X(ShopPay) X(SkillBase) X(TalentBase) X(TalkBase) X(Task) X(TaskAchievement) \
    X(TaskDaily) X(TaskType) X(UnitBase) X(ZhouKaPayBase)
// clang-format on

/// Calls `visit.operator()<Manager>()` for every table.
void ForEachTable(auto&& visit) {
// Pastes the row name and Manager together, so Task yields a call with TaskManager; a row whose
// alias in tables.h breaks this pattern won't compile. The template keyword is needed because the
// type of visit depends on a template parameter. A lambda such as []<class Manager>() { ... }
// fits.
#define BRISOLET_VISIT(Row) visit.template operator()<Row##Manager>();
    // Expands to one statement for each table, run in the order of the list. Results are
    // discarded, so a visitor has to collect what it finds in its own state, and an exception from
    // it skips the remaining tables.
    BRISOLET_EACH_TABLE(BRISOLET_VISIT)
#undef BRISOLET_VISIT
}

}  // namespace brisolet
