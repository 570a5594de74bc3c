#pragma once

#include "data/player_data_manager.h"
#include "data/tables.h"
#include "support/test_tables.h"

namespace brisolet {

/// Puts plain levels of the first restaurant behind all of the town's points from the eleventh on, each with its key
/// in the first sub-level, and behind its challenges. What tests the map then doesn't depend on how those are tuned.
/// Call it before the game starts.
inline void UsePlainLevelsInTown() {
    constexpr int kModel = 10011;
    auto rows = TableRows<LevelSetup>::Read();
    const LevelSetup model = *FindById(rows, kModel);
    const auto replace = [&](int id) -> LevelSetup& {
        std::erase_if(rows, [id](const LevelSetup& row) { return row.ID == id; });
        LevelSetup& row = rows.emplace_back(model);
        row.ID = id;
        row.Name = std::to_string(LevelNumberOf(id));
        return row;
    };
    for (const ChapterChestBase& chest : TableRows<ChapterChestBase>::Read()) {
        for (const int id : chest.UnlockLevel) {
            if (ChapterOf(id) != 1 || id <= LevelIdOf(1, 10)) continue;
            LevelSetup& point = replace(id);
            if (chest.Type == EChapterChestBaseType::TIAOZHAN) {
                point.Type = ESceneType::INGAME_TZ;
                point.Sublevel = {id};
                continue;
            }
            point.Sublevel = {id, id + 1, id + 2};
            point.PreLevel = id - kIdsPerLevel;
            point.Recommendation = 1;
            replace(id + 1);
            replace(id + 2);
        }
    }
    UseTable<LevelSetupManager>(std::move(rows));
}

/// No achievements, and daily tasks that a test doesn't finish in passing, so that neither opens its window.
inline void UseQuietTasks() {
    std::vector<TaskDaily> stages;
    for (int task = ETaskDailyType::CUSTOMERS_SERVED; task <= ETaskDailyType::LEVELS_WON; ++task) {
        for (int stage = 1; stage <= PlayerDataManager::kDailyStages; ++stage) {
            stages.push_back({task, stage, "上菜{0}份", task, 500, 600, {"88"}});
        }
    }
    UseTable<TaskDailyManager>(std::move(stages));
    UseTable<TaskAchievementManager>({});
}

inline void PassLevel(int id) {
    Player().PveRecords().List[id] = {id, {1}};
}

/// Passes the town's first points whole, which gives a key each, and opens the chests that they lie behind.
inline void CompleteTownPoints(int count) {
    for (int number = 1; number <= count; ++number) {
        for (int subLevel = 0; subLevel < 3; ++subLevel) PassLevel(LevelIdOf(1, number) + subLevel);
    }
    Player().UserAttrib().MapPoint = LevelIdOf(1, count);
    for (const ChapterChestBase& chest : ChapterChestBaseManager::Instance().GetAllItem()) {
        if (!chest.UnlockLevel.empty() && chest.UnlockLevel.front() <= LevelIdOf(1, count)) {
            Player().SetChapterChestLv(chest.ID, 1);
        }
    }
}

}  // namespace brisolet
