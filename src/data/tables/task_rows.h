#pragma once

#include <string>
#include <vector>

namespace brisolet {

/// A task tied to the level of the same id.
struct Task {
    int Id = 0;
    int RewardId = 0;
    std::string Name;
    int Type = 0;
    int Target = 0;
    int Target2 = 0;
    int Count = 0;  ///< times it has to be done
};

/// Describes one `ETaskType` counter.
struct TaskType {
    int ID = 0;
    std::string Desc;
    int Type = 0;
};

/// One level of an achievement, from 1 to 3.
struct TaskAchievement {
    int ID = 0;
    int Lv = 0;
    std::string Name;
    int Type = 0;  ///< the `ETaskType` counter that has to reach `Count`
    int Count = 0;
    int Reward = 0;
    int Target = 0;
    std::string TargetName;
};

/// One stage of a daily task, from 1 to 3.
struct TaskDaily {
    int ID = 0;
    int Lv = 0;
    std::string Name;
    int Type = 0;  ///< an `ETaskDailyType`
    int MinCount = 0;
    int MaxCount = 0;                     ///< the target is drawn from `MinCount` up to but not including this
    std::vector<std::string> RewardList;  ///< `RewardBase` ids in decimal, of which one is drawn
};

/// A seasonal event.
struct HuoDongBase {
    int ID = 0;
    std::string Name;
    int Type = 0;       ///< its window: 0 opening, 1 plain, 3 Christmas, 4 New Year
    int LimitTime = 0;  ///< flag
    int Time = 0;       ///< hours that a run lasts
    std::string StartDate;
    int ReStartDay = 0;  ///< days from one run's start to the next
    std::string Icon;
    int Scene = 0;       ///< `LevelSetup` of its map
    int LevelChest = 0;  ///< the chest whose `UnlockLevel` lists its levels
    int FinishChest = 0;
    int MaxCount = 0;
    std::vector<int> Target;
    std::vector<int> Reward;  ///< one for each `Target`
    std::string Desc;
};

/// One account level.
struct AccountAttrib {
    int ID = 0;
    int Exp = 0;  ///< needed to leave it
    int ClearReward = 0;
    std::string Name;
};

}  // namespace brisolet
