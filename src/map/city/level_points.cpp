/*
 * Works out from the player's records how far a chapter is passed, and shows the level points that
 * a chest reveals. `CheckPassLevel` goes through the level table, counts keys and passed
 * sub-levels, and from these picks the bonus level and updates the achievement.
 * `ShowChapterChestLinkLevelIcon` then gives each point its state. It compares against
 * `mLevelPlusLevelId`, so a bonus point shows as one only if `CheckPassLevel` ran before. Showing
 * points also fills in `mNextLevelId` and `mHaveCardLevelId`.
 */
#include <numeric>

#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/random.h"
#include "map/city/city_level.h"
#include "map/city/map_guides.h"
#include "map/hud/in_game_main_wnd.h"
#include "map/map_rules.h"
#include "map/windows/level_addition_wnd.h"
#include "shell/guide/level_guide_manager.h"
#include "shell/scene_helper.h"

namespace brisolet {
namespace {

using EPoint = LevelPointInfo::ELevelPointType;

constexpr size_t kSubLevels = 3;

bool IsPassed(int levelId) {
    return Player().CheckLevelFinished(levelId);
}

bool IsKeyLevel(int levelId) {
    const LevelSetup* level = LevelSetupManager::Instance().GetItem(levelId);
    return level && level->Recommendation > 0;
}

/// For a level that must have been passed, because the one after it was.
void MendRecord(int levelId) {
    // Only a stored 0 is raised to 1. A missing record isn't created, and an empty list stays
    // empty.
    PveRecordData* record = Player().PveRecords().List.Find(levelId);
    if (record && !record->Difficulty.empty() && record->Difficulty[0] == 0) record->Difficulty[0] = 1;
}

/// Of a point that is unlocked.
EPoint ProgressAt(const LevelSetup& point) {
    const auto& levels = point.Sublevel;
    // A point without exactly three sub-levels gets no further than `LEVEL1`, and gets there only
    // if it lists itself as a sub-level and is passed.
    if (levels.size() != kSubLevels) {
        return std::ranges::count(levels, point.ID) > 0 && IsPassed(point.ID) ? EPoint::LEVEL1 : EPoint::UNLOCK;
    }
    // Asked from the last one down, so a passed third sub-level is enough for `LEVEL3`, whatever
    // the records say about the second.
    if (IsPassed(levels[2])) return EPoint::LEVEL3;
    if (IsPassed(levels[1])) return EPoint::LEVEL2;
    return IsPassed(levels[0]) ? EPoint::LEVEL1 : EPoint::UNLOCK;
}

}  // namespace

// Adds to `mPassSubLevel` without clearing it, so a second run on the same `CityLevel` would count
// every passed sub-level twice.
void CityLevel::CheckPassLevel() {
    const int chapter = SceneHelper::mChapterBase->ID;
    int keys = 0;
    std::vector<int> completedPoints;
    for (const LevelSetup& point : LevelSetupManager::Instance().GetAllItem()) {
        if (point.Type != ESceneType::INGAME || point.Chapter != chapter || point.Sublevel.size() != kSubLevels)
            continue;
        // Relies on the table listing the points in the order of play: the first one not begun
        // ends the count, and rows after it aren't looked at.
        if (!IsPassed(point.Sublevel.front())) break;
        keys += CountSubLevels(point);
        if (IsPassed(point.Sublevel.back())) completedPoints.push_back(point.ID);
    }
    PlayerDataHelper::SetCards(chapter, keys);
    ChooseBonusLevel(completedPoints);
    UpdateChapterAchievement();
}

int CityLevel::CountSubLevels(const LevelSetup& point) {
    const auto& levels = point.Sublevel;
    int keys = 0;
    for (size_t i = 0; i < kSubLevels; ++i) {
        if (!IsPassed(levels[i])) continue;
        ++mPassSubLevel[i];
        keys += IsKeyLevel(levels[i]);
    }
    // The loop skipped the second sub-level as not passed, so its count is made up for here, along
    // with the record.
    if (IsPassed(levels[2]) && !IsPassed(levels[1])) {
        MendRecord(levels[1]);
        ++mPassSubLevel[1];
    }
    return keys;
}

void CityLevel::ChooseBonusLevel(const std::vector<int>& completedPoints) {
    // On this way out `mLevelPlusLevelId` stays as it was, which is 0 on a fresh map, and no point
    // is shown as the bonus level.
    if (completedPoints.size() < 2 || ChapterKeys() < KeysForBonusLevel()) return;
    const int chapter = SceneHelper::mChapterBase->ID;
    // A point picked earlier is kept until `IsNewDay()` holds, so coming back to the map doesn't
    // draw another one.
    if (Player().GetLevelPlus(chapter) == 0 || IsNewDay()) {
        Player().SetLevelPlus(chapter, completedPoints[Random::Range(0, static_cast<int>(completedPoints.size()))]);
    }
    mLevelPlusLevelId = Player().GetLevelPlus(chapter);
}

// Each tier of the achievement counts one more sub-level of every point.
void CityLevel::UpdateChapterAchievement() const {
    const int achievement = SceneHelper::mChapterBase->AchievementId;
    const auto* record = Player().GetAchievementData(achievement);
    const int claimed = record ? record->Receive : 0;
    if (claimed < 0 || claimed >= std::ssize(mPassSubLevel)) return;
    // If 12 first, 9 second and 4 third sub-levels are passed and one tier is claimed, the sum
    // covers two entries: 12 + 9 = 21. With three tiers claimed the check above has already
    // returned.
    Player().SetTaskType(achievement, std::accumulate(mPassSubLevel.begin(), mPassSubLevel.begin() + claimed + 1, 0));
}

void CityLevel::ShowChapterChestLinkLevelIcon(int chapterChestId, bool anim) {
    constexpr float kFlightGap = 0.2f;
    const ChapterChestInfo* chest = GetChapterChestInfo(chapterChestId);
    const ChapterChestBase* chestRow = chest ? chest->Row() : nullptr;
    if (!chestRow) return Log::Warning("chapterChestInfo.ChapterChestId 未找到{}", chapterChestId);

    for (size_t i = 0; i < chestRow->UnlockLevel.size(); ++i) {
        const int levelId = chestRow->UnlockLevel[i];
        LevelPointInfo* point = GetLevelPointInfo(levelId);
        const LevelSetup* row = LevelSetupManager::Instance().GetItem(levelId);
        if (!point) Log::Warning("levelPointInfo 未找到{}", levelId);
        if (!row) Log::Warning("levelSetup 未找到{}", levelId);
        if (!point || !row) continue;
        // Comes before `AnimFrom`, which fades in the point's button only if the point has one by
        // then.
        Window<InGameMainWnd>::Instance()->InitLevelPointPos(*point);
        ShowLevelPoint(*point, *row);
        // The points set out 0.2 s apart, the third after 0.4 s. The delay follows the place in
        // the list, so a point that was skipped leaves a gap.
        if (anim) point->AnimFrom(chest->GetObject().LocalPosition(), kFlightGap * static_cast<float>(i));
    }
}

void CityLevel::ShowLevelPoint(LevelPointInfo& point, const LevelSetup& row) {
    // A locked point returns here and so can't become the next level or the one that holds a key.
    if (row.PreLevel > 0 && !IsPassed(row.PreLevel)) return point.Init(EPoint::LOCK);

    const EPoint progress = ProgressAt(row);
    const bool isBonus = progress == EPoint::LEVEL3 && row.ID == mLevelPlusLevelId;
    point.Init(isBonus ? EPoint::LEVELADDITION : progress);
    if (auto& guides = LevelGuideManager::Instance(); isBonus && !guides.GuideFinished(EMapGuide::BONUS_LEVEL)) {
        Window<LevelAdditionWnd>::Open();
        guides.StartOnce(EMapGuide::BONUS_LEVEL);
    }

    // Each later point overwrites this one, so the last point shown with an unpassed first
    // sub-level wins. `mHaveCardLevelId` below keeps the first instead.
    if (!row.Sublevel.empty() && !IsPassed(row.Sublevel.front())) mNextLevelId = row.ID;
    if (std::ranges::any_of(row.Sublevel, [](int level) { return IsKeyLevel(level) && !IsPassed(level); })) {
        point.SetHaveCard();
        if (mHaveCardLevelId == 0) mHaveCardLevelId = row.ID;
    }
}

}  // namespace brisolet
