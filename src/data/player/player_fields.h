/*
 * Gives each saved struct a table that ties a number to every member to be kept. Through these
 * tables KeepInBounds in player_data.cpp reaches the members, so one left out here is not clamped
 * either. Numbers count within their own struct and start at 1 in each; 48 in UserAttrib and 5 in
 * PayData are the skipped ones. A struct inside another is described by its own table.
 */
#pragma once

#include "data/codec/fields.h"
#include "data/player/player_data.h"

namespace brisolet {

// Save files and cloud copies hold these numbers: never change one, and never use a skipped one.

BRISOLET_FIELDS(UserAttrib, FIELD(1, ID), FIELD(2, Name), FIELD(3, Role), FIELD(4, Level), FIELD(5, AccountLevel),
                FIELD(6, Exp), FIELD(7, Gold), FIELD(8, Gem), FIELD(9, Icon), FIELD(10, MapPoint), FIELD(11, Heart),
                FIELD(12, HeartTime), FIELD(13, CakeLevel), FIELD(14, CakeTime), FIELD(15, WuDiTime),
                FIELD(16, TodayDate), FIELD(17, LastSigninTime), FIELD(18, SigninCount), FIELD(19, SoundVolume),
                FIELD(20, ChapterGolds), FIELD(21, ChapterCards), FIELD(22, TiaoZhanTime), FIELD(23, ChapterLevelPlus),
                FIELD(24, LiBaoGot), FIELD(25, NewPlayerLiBaoTime), FIELD(26, SigninCountTotal), FIELD(27, VideoCount),
                FIELD(28, NewPlayerLiBaoIdx), FIELD(29, HolidayLiBaoGroup), FIELD(30, HolidayLiBaoIdx),
                FIELD(31, VideoCount2), FIELD(32, Comment), FIELD(33, CommentTime), FIELD(34, VipTime),
                FIELD(35, VipGotRewardDate), FIELD(36, HolidayLiBaoIdx2), FIELD(37, VideoCount3),
                FIELD(38, VideoFreeGoldTime), FIELD(39, VideoFreeLiBao), FIELD(40, VideoCount4), FIELD(41, VideoCount5),
                FIELD(42, VideoChouJiangTime), FIELD(43, ChouJiangIds), FIELD(44, VideoDianShiTime),
                FIELD(45, VideoDianShiCount), FIELD(46, RemoveSetting), FIELD(47, ShareGot), FIELD(49, VideoFreeAlive),
                FIELD(50, VideoWatchCount), FIELD(51, LastVersion), FIELD(52, FirstSigninTime));

BRISOLET_FIELDS(MainAttrib, FIELD(1, NitrogenAcceleration), FIELD(2, EnginePower), FIELD(3, TireGrip), FIELD(4, Spring),
                FIELD(5, MaximumSpeed), FIELD(6, NitrogenMultiple), FIELD(7, FractionMultiple),
                FIELD(8, RewardExpMultiple), FIELD(9, RewardGoldMultiple));

// Equiped is a number rather than a flag, and only 1 counts as worn.
BRISOLET_FIELDS(ItemAttrib, FIELD(1, Equiped), FIELD(2, Level));
// The ItemBase pointer is left out, since an address means nothing in a later run.
BRISOLET_FIELDS(Item, FIELD(1, ID), FIELD(2, Base), FIELD(3, Num), FIELD(4, Attrib));
// Key is saved along with the stacks so that numbering goes on after a load instead of starting
// over.
BRISOLET_FIELDS(Package, FIELD(1, Items), FIELD(2, Key));
BRISOLET_FIELDS(Packages, FIELD(1, BackPack));

BRISOLET_FIELDS(PveRecordData, FIELD(1, ID), FIELD(2, Difficulty));
BRISOLET_FIELDS(PveRecords, FIELD(1, List));

BRISOLET_FIELDS(QuestInfo, FIELD(1, ID));
BRISOLET_FIELDS(Quests, FIELD(1, List));

// Holds bare talent ids. Their count matters as well: RequestUpTalent takes it as the points
// already spent.
BRISOLET_FIELDS(TalentDatas, FIELD(1, List));

BRISOLET_FIELDS(TaskItemData, FIELD(1, ID), FIELD(2, Count));
BRISOLET_FIELDS(TaskDatas, FIELD(1, List));

// One entry type serves both tutorial lists. The same id may be in each, and only the list tells
// them apart.
BRISOLET_FIELDS(GuideInfo, FIELD(1, ID));
BRISOLET_FIELDS(Guides, FIELD(1, List));
BRISOLET_FIELDS(LevelGuides, FIELD(1, List));

// LV can be -1, which KeepInBounds lets pass because it clamps an int on both sides of zero.
BRISOLET_FIELDS(UpgradeInfo, FIELD(1, ID), FIELD(2, LV), FIELD(3, ISNEW));
BRISOLET_FIELDS(UpgradeDatas, FIELD(1, List));

// IsUnlockedBy in machines.cpp reads LV, so a chest entry that got lost would lock machines again.
BRISOLET_FIELDS(ChapterChestData, FIELD(1, ID), FIELD(2, LV));
BRISOLET_FIELDS(ChapterChestDatas, FIELD(1, List));

BRISOLET_FIELDS(TaskTypeItemData, FIELD(1, Type), FIELD(2, Count));
BRISOLET_FIELDS(TaskTypeDatas, FIELD(1, List));

BRISOLET_FIELDS(DailyQuestItemData, FIELD(1, ID), FIELD(2, Receive));
BRISOLET_FIELDS(AchievementData, FIELD(1, List));

// Reward is saved as a position, so changing the order of a RewardList changes what a task already
// rolled will pay.
BRISOLET_FIELDS(TaskDailyData, FIELD(1, TaskDailyId), FIELD(2, Count), FIELD(3, Receive), FIELD(4, LastTime),
                FIELD(5, CountMax), FIELD(6, Reward));

BRISOLET_FIELDS(OnlineData, FIELD(1, OnlineId), FIELD(2, Time));

// GotList goes by position too: its entries fit only as long as the targets keep their order.
BRISOLET_FIELDS(HuoDongData, FIELD(1, ID), FIELD(2, INDEX), FIELD(3, COUNT), FIELD(4, TIME), FIELD(5, GotList));
BRISOLET_FIELDS(HuoDongDatas, FIELD(1, List));

// State is an enum and not an int, so KeepInBounds leaves it as it was read.
BRISOLET_FIELDS(PayData, FIELD(1, OrderNo), FIELD(2, State), FIELD(3, PayingId), FIELD(4, Time),
                FIELD(6, MonoGateOrderNo));
BRISOLET_FIELDS(PayDatas, FIELD(1, List));

// The root of the record, where encoding starts. Each number here holds a whole part, and the next
// free one is 18.
BRISOLET_FIELDS(PlayerData, FIELD(1, UserAttrib), FIELD(2, MainAttrib), FIELD(3, Packages), FIELD(4, PveRecords),
                FIELD(5, Quests), FIELD(6, TalentDatas), FIELD(7, Tasks), FIELD(8, Guides), FIELD(9, Upgrades),
                FIELD(10, ChapterChests), FIELD(11, TaskTypes), FIELD(12, AchievementData), FIELD(13, TaskDailyData),
                FIELD(14, LevelGuides), FIELD(15, OnlineData), FIELD(16, HuoDongDatas), FIELD(17, PayDatas));

}  // namespace brisolet
