#pragma once

#include <string>
#include <vector>

#include "data/codec/containers.h"
#include "data/enums.h"
#include "data/player/package.h"
#include "data/player/user_attrib.h"

namespace brisolet {

/// Saved, but used by no rule.
struct MainAttrib {
    int NitrogenAcceleration = 0;
    int EnginePower = 0;
    int TireGrip = 0;
    int Spring = 0;
    int MaximumSpeed = 0;
    int NitrogenMultiple = 0;
    int FractionMultiple = 0;
    int RewardExpMultiple = 0;
    int RewardGoldMultiple = 0;
};

struct PveRecordData {
    int ID = 0;                   ///< the level
    std::vector<int> Difficulty;  ///< one entry: 1 once the level is passed

    bool IsPassed() const { return !Difficulty.empty() && Difficulty[0] == 1; }
};
struct PveRecords {
    RecordMap<PveRecordData> List;  ///< by level id
};

/// A dialogue that has been shown.
struct QuestInfo {
    int ID = 0;
};
struct Quests {
    RecordList<QuestInfo> List;
};

struct TalentDatas {
    std::vector<int> List;
};

/// How often a `Task` has been done.
struct TaskItemData {
    int ID = 0;
    int Count = 0;
};
struct TaskDatas {
    RecordList<TaskItemData> List;
};

/// A finished tutorial.
struct GuideInfo {
    int ID = 0;
};
struct Guides {
    RecordList<GuideInfo> List;
};
struct LevelGuides {
    RecordList<GuideInfo> List;
};

struct UpgradeInfo {
    int ID = 0;          ///< the machine
    int LV = 0;          ///< -1: locked
    bool ISNEW = false;  ///< set when the entry is made
};
struct UpgradeDatas {
    RecordList<UpgradeInfo> List;
};

struct ChapterChestData {
    int ID = 0;
    int LV = 0;  ///< 0: not opened
};
struct ChapterChestDatas {
    RecordList<ChapterChestData> List;
};

struct TaskTypeItemData {
    int Type = 0;  ///< an `ETaskType`
    int Count = 0;
};
struct TaskTypeDatas {
    RecordList<TaskTypeItemData> List;
};

struct DailyQuestItemData {
    int ID = 0;       ///< the achievement
    int Receive = 0;  ///< its highest level claimed
};
struct AchievementData {
    RecordList<DailyQuestItemData> List;
};

struct TaskDailyData {
    int TaskDailyId = 0;  ///< 0 before the first roll
    int Count = 0;        ///< may pass `CountMax`
    int Receive = 0;      ///< stages claimed today, 0 to 3
    Ticks LastTime = 0;   ///< of the day's first roll
    int CountMax = 0;
    int Reward = 0;  ///< a position in the row's `RewardList`
};

struct OnlineData {
    int OnlineId = 0;  ///< the next `OnlineBase` step
    float Time = 0;    ///< seconds played today
};

/// The player's progress in a seasonal event.
struct HuoDongData {
    int ID = 0;
    int INDEX = 0;  ///< 0 not started, 1 running, 2 ended
    int COUNT = 0;
    Ticks TIME = 0;            ///< when the current run began
    std::vector<int> GotList;  ///< for each target, whether its reward was taken
};
struct HuoDongDatas {
    RecordList<HuoDongData> List;
};

/// One purchase order.
struct PayData {
    std::string OrderNo;  ///< the player id, "-", and its place in the list counted from 1
    EPayDataType State = EPayDataType::none;
    int PayingId = 0;
    Ticks Time = 0;               ///< when it was made
    std::string MonoGateOrderNo;  ///< the pay channel's number for it, once known
};
struct PayDatas {
    RecordList<PayData> List;  ///< oldest first; none is ever removed
};

/// Everything that is saved about a player. In a list, the first entry with an id is the one that counts.
struct PlayerData {
    struct UserAttrib UserAttrib;
    struct MainAttrib MainAttrib;
    struct Packages Packages;
    struct PveRecords PveRecords;
    struct Quests Quests;
    struct TalentDatas TalentDatas;
    TaskDatas Tasks;
    struct Guides Guides;
    UpgradeDatas Upgrades;
    ChapterChestDatas ChapterChests;
    TaskTypeDatas TaskTypes;
    struct AchievementData AchievementData;
    struct TaskDailyData TaskDailyData;
    struct LevelGuides LevelGuides;
    struct OnlineData OnlineData;
    struct HuoDongDatas HuoDongDatas;
    struct PayDatas PayDatas;

    /// Tames absurd numbers and fills the live balances. Run it whenever a record has become the current one.
    void Init();
};

/// The entry of a list that has one for each chapter, counted from 1. The list grows with zeros to hold it.
int& ChapterEntry(std::vector<int>& list, int chapter);

}  // namespace brisolet
