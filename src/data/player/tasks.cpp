/*
 * Keeps the player's progress outside the levels: counters by type, achievements, the daily task,
 * event entries and the chain of `Task` rows. Lookups return pointers or references into the
 * record's lists, so writing through them changes the record directly. The daily task moves
 * through stages counted by `Receive`, and its day must be brought up to date before progress is
 * added. Only the daily rollover saves here; other changes wait for the caller.
 */
#include <algorithm>

#include "data/consts.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace brisolet {
namespace {

constexpr int kDailyTasks = 4;

// `Receive` counts from 0 and table stages from 1, so 0 gives stage 1 and 2 gives stage 3. The
// clamp keeps 3, when the stages are used up, on stage 3 instead of a missing row.
const TaskDaily* StageRow(const TaskDailyData& daily) {
    const int stage = std::min(daily.Receive, PlayerDataManager::kDailyStages - 1) + 1;
    return TaskDailyManager::Instance().GetItem(daily.TaskDailyId, stage);
}

// Finds the type's counter or appends one. Both callers write through the reference at once, so it
// never outlives a later append to the list.
int& Counter(int type) {
    TaskTypeItemData* counter = Player().GetTaskTypeItemData(type);
    return counter ? counter->Count : Player().TaskTypes().List.emplace_back(TaskTypeItemData{type}).Count;
}

}  // namespace

void PlayerDataManager::AddTaskType(int type, int count) {
    Counter(type) += count;
}

void PlayerDataManager::SetTaskType(int type, int count) {
    Counter(type) = count;
}

TaskTypeItemData* PlayerDataManager::GetTaskTypeItemData(int type) {
    auto& counters = TaskTypes().List;
    const auto found = std::ranges::find(counters, type, &TaskTypeItemData::Type);
    return found != counters.end() ? &*found : nullptr;
}

DailyQuestItemData* PlayerDataManager::GetAchievementData(int id) {
    return FindById(AchievementData().List, id);
}

void PlayerDataManager::SetAchievementData(int id, int receive) {
    FindOrAdd(AchievementData().List, {.ID = id}).Receive = receive;
}

int PlayerDataManager::GetCurrentTaskDailyId() {
    auto& daily = TaskDailyData();
    if (daily.TaskDailyId == 0 || DateTime(daily.LastTime).Day() != DateTime::Now().Day()) {
        // Must come before the roll: `StageRow` reads `Receive`, and a new day has to start from
        // stage 1.
        daily.Receive = 0;
        daily.LastTime = Now();
        RandomTaskDaily();
        Save();
    }
    return daily.TaskDailyId;
}

void PlayerDataManager::RandomTaskDaily() {
    auto& daily = TaskDailyData();
    // The upper bound is exclusive, hence the + 1: ids run from 1 to 4.
    daily.TaskDailyId = Random::Range(1, kDailyTasks + 1);
    daily.Count = 0;
    const TaskDaily* row = StageRow(daily);
    // By now the id and `Count` are already replaced, while `CountMax` and `Reward` keep their
    // previous values.
    if (!row) return Log::Error("PlayerDataManager: daily task {} lacks a stage", daily.TaskDailyId);
    daily.CountMax = Random::Range(row->MinCount, row->MaxCount);
    // An index into the row's `RewardList`, not a reward id.
    daily.Reward = Random::Range(0, static_cast<int>(row->RewardList.size()));
}

void PlayerDataManager::AddTaskDailyType(int type, int count) {
    if (!CheckLevelFinished(Consts::TASK_UNLOCK_LEVEL)) return;
    // Called for its effect, not its result: on a new day it rolls the task first, so the count
    // goes to today's task and not to yesterday's.
    GetCurrentTaskDailyId();
    auto& daily = TaskDailyData();
    // Needed because `StageRow` still answers with stage 3 after the last stage, and counting
    // would go on.
    if (daily.Receive >= kDailyStages) return;
    const TaskDaily* row = StageRow(daily);
    if (row && row->Type == type) daily.Count += count;
}

HuoDongData& PlayerDataManager::GetHuoDongData(int huoDongId) {
    return FindOrAdd(HuoDongDatas().List, {.ID = huoDongId, .TIME = Now()});
}

void PlayerDataManager::ResetHuoDongLevels(int huoDongId) {
    const HuoDongBase* event = HuoDongBaseManager::Instance().GetItem(huoDongId);
    if (!event) return;
    const ChapterChestBase* chest = ChapterChestBaseManager::Instance().GetItem(event->LevelChest);
    if (!chest || chest->UnlockLevel.empty()) {
        Log::Error("chestBase == null || chestBase.UnlockLevel == null + huoDongBase.LevelChest={}", event->LevelChest);
        return;
    }
    for (const int levelId : chest->UnlockLevel) {
        // Levels without a record, or with no difficulties in it, have nothing to reset. Only the
        // first difficulty is cleared; the others keep their values.
        PveRecordData* record = PveRecords().List.Find(levelId);
        if (record && !record->Difficulty.empty()) record->Difficulty[0] = 0;
    }
}

// Walks the table in its order. With 3 of 3 done in the first task and 1 of 5 in the second, it
// returns the second. A task without an entry gets one and becomes current, even if later tasks
// are done.
TaskItemData* PlayerDataManager::CurrentTask() {
    auto& entries = Tasks().List;
    for (const Task& task : TaskManager::Instance().GetAllItem()) {
        TaskItemData* progress = FindById(entries, task.Id);
        if (!progress) return &entries.emplace_back(TaskItemData{task.Id});
        if (progress->Count < task.Count) return progress;
    }
    return nullptr;
}

}  // namespace brisolet
