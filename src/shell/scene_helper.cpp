/*
 * Keeps the state that scenes share: the current chapter, the last open one, the items in use and
 * the timed events, together with the checks that light up hints. InitAllChapterBase sets the
 * chapter pointers from the tables and the player's chests, and other code reads them afterwards.
 * Some queries also write: GetHuoDongListNow moves the events' stored progress on through
 * AdvanceEvent, and ComputerStarLevel leaves its result in a shared field.
 */
#include "shell/scene_helper.h"

#include "data/consts.h"
#include "data/network_manager.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "shell/main_script.h"
#include "shell/ui_helper.h"

namespace brisolet {
namespace {

enum EEventState { kNotStarted, kRunning, kEnded };

/// Begins the run that today falls in. An event without a period has only the one.
void BeginRun(const HuoDongBase& event, HuoDongData& progress, Ticks start, Ticks today, Ticks period) {
    progress.INDEX = kRunning;
    progress.COUNT = 0;
    // One zero for each target, meaning not yet taken; AdvanceEvent counts these zeros.
    progress.GotList.assign(event.Target.size(), 0);
    // Rounds down to the start of the current run: with a period of 7 days and today 17 days after
    // the start, 17 / 7 * 7 gives day 14.
    progress.TIME = period > 0 ? start + (today - start) / period * period : start;
}

/// True while the event runs.
bool AdvanceEvent(const HuoDongBase& event, Ticks today) {
    const auto startDate = DateTime::Parse(event.StartDate);
    // A date that cannot be parsed keeps the event off and leaves its stored progress untouched.
    if (!startDate) return false;
    const Ticks start = startDate->ToTicks();
    // Zero when ReStartDay is 0, which marks an event that does not repeat.
    const Ticks period = startDate->AddDays(event.ReStartDay) - *startDate;
    HuoDongData& progress = Player().GetHuoDongData(event.ID);
    // Reads TIME through the reference at each call, so the check after BeginRun measures from the
    // new start.
    const auto runningFor = [&] { return today - DateTime(progress.TIME).ToTicks(); };

    if (today < start && progress.INDEX > kNotStarted) progress.INDEX = kNotStarted;
    if (progress.INDEX == kEnded && period > 0 && runningFor() >= period) {
        BeginRun(event, progress, start, today, period);
    } else if (progress.INDEX == kNotStarted && today >= start) {
        BeginRun(event, progress, start, today, period);
        Log::Info("huoDongData.INDEX == 0 {}", progress.TIME);
    }
    if (progress.INDEX != kRunning) return false;

    const bool hasMoreToGive = std::ranges::count(progress.GotList, 0) > 0 || progress.COUNT < event.MaxCount;
    // An event with a Time of 72 goes on at 48 hours and ends at 72, or earlier once all is taken.
    // A run joined too late, say 120 hours in, ends in the same call that began it.
    if (runningFor() / kTicksPerHour < event.Time && hasMoreToGive) return true;
    progress.INDEX = kEnded;
    return false;
}

}  // namespace

// The slot indexes USE_ITEMS_ID, ItemUse and kCounters alike, so their orders must agree. With
// none in the backpack, nothing is marked, counted or reported.
void SceneHelper::UseItem(int slot, int levelId) {
    constexpr std::array kCounters{ETaskType::NOOVERCOOK_USED, ETaskType::MONEYDOUBLE_USED, ETaskType::QUICKCOOK_USED};
    const int itemId = Consts::USE_ITEMS_ID.at(slot);
    auto& backpack = Player().BackPack();
    if (backpack.FindItemCountWaitBase(itemId) <= 0) return;
    backpack.RemoveItemWaitBase(itemId, 1);
    ItemUse[slot] = true;
    Player().AddTaskType(kCounters[slot], 1);
    ReportItemUsed(itemId, levelId);
}

bool SceneHelper::ViewLiBao(int) {
    NeedViewLiBao = true;
    return false;
}

int SceneHelper::ChapterId() {
    return mChapterBase ? mChapterBase->ID : 1;
}

std::string SceneHelper::GoldSprite() {
    return fmt::format("金币_{}", ChapterId());
}

// Open without a predecessor, or once the predecessor's last chest has a level above 0. A
// predecessor missing from the table keeps the chapter closed.
bool SceneHelper::IsChapterOpen(const ChapterBase& chapter) {
    if (chapter.Pre == 0) return true;
    const ChapterBase* before = ChapterBaseManager::Instance().GetItem(chapter.Pre);
    return before && Player().GetChapterChestLv(before->LastChestId) > 0;
}

// The current chapter and scene are filled only while null, so a repeated call keeps where the
// player is. The last chapter is worked out anew.
void SceneHelper::InitAllChapterBase() {
    if (!mChapterBase) mChapterBase = ChapterBaseManager::Instance().GetItem(1);
    if (!CurrentScene) CurrentScene = LevelSetupManager::Instance().GetItem(EFixedSceneID::LOGIN);
    mChapterLast = nullptr;
    InitLastChapterBase();
}

void SceneHelper::InitLastChapterBase() {
    for (const ChapterBase& chapter : ChapterBaseManager::Instance().GetAllItem()) {
        if (chapter.Type != EChapterType::NONE || chapter.Pre < 0) continue;
        // Stops at the first closed chapter, so the table has to list chapters in the order they
        // open.
        if (!IsChapterOpen(chapter)) break;
        mChapterLast = &chapter;
    }
    // When the server lacks the scene of chapter 5, chapter 4 is taken. Chapter 1 has none before
    // it and stays.
    if (mChapterLast && mChapterLast->ID >= 2 && !Network().IsServerHaveAssets(mChapterLast->CacheScene)) {
        mChapterLast = ChapterBaseManager::Instance().GetItem(mChapterLast->ID - 1);
    }
}

bool SceneHelper::CheckDailyHight() {
    const auto& user = Player().UserAttrib();
    return user.SigninCount >= 1 && user.SigninCount <= 7 && user.TodayDate != user.SigninCount;
}

bool SceneHelper::CheckOnlineHight() {
    auto& online = Player().OnlineData();
    if (online.OnlineId == 0) online.OnlineId = 1;
    const OnlineBase* step = OnlineBaseManager::Instance().GetItem(online.OnlineId);
    // The step's Time is scaled by 60: a step of 5 needs more than 300. Past the last step there
    // is no row, and the answer is false.
    return step && online.Time > static_cast<float>(step->Time) * 60;
}

bool SceneHelper::CheckChouJiangHight() {
    return MainScript::IsSupportPlayVideo() && MainScript::mVideoType == 0 &&
           DateTime::Now() - DateTime(Player().UserAttrib().VideoChouJiangTime) >= UIHelper::GetVideoChouJiangCD();
}

std::vector<int> SceneHelper::GetHuoDongListNow() {
    // Until the online time is known no event is listed or moved on; the device's clock is not
    // used in its place.
    if (!Network().mIsOnlineDateTimeInit) return {};
    const Ticks today = UIHelper::GetTodayZeroTime(Network().mOnlineDateTimeNow).ToTicks();
    std::vector<int> running;
    for (const HuoDongBase& event : HuoDongBaseManager::Instance().GetAllItem()) {
        if (AdvanceEvent(event, today)) running.push_back(event.ID);
    }
    return running;
}

std::array<int, 3> SceneHelper::ComputerStarLevel(int chapter) {
    auto& passed = computerStarLevels;
    passed = {};
    for (const LevelSetup& point : LevelSetupManager::Instance().GetAllItem()) {
        // Only points with exactly three sublevels count, one for each place in the result.
        if (point.Type != ESceneType::INGAME || point.Sublevel.size() != passed.size()) continue;
        if (chapter > 0 && point.Chapter != chapter) continue;
        // Adds 1 for a finished sublevel: one point with the first two done and another with only
        // the first give 2, 1, 0.
        for (size_t i = 0; i < passed.size(); ++i) passed[i] += Player().CheckLevelFinished(point.Sublevel[i]);
    }
    return passed;
}

}  // namespace brisolet
