/*
 * Decides how a level ends and books the outcome. Running out of time, running out of customers
 * and breaking a rule all go through `mDead`, so just the first of them takes effect. The first
 * two lead after a short pause to `DecideEnd`, which either saves a win or offers an item to play
 * on. A win and a loss both change the player's data first, then save it, open their window and
 * report the result.
 */
#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "level/counted_events.h"
#include "level/game_level.h"
#include "level/items/fail_tip_wnd.h"
#include "level/level_reports.h"
#include "level/windows/fight_fail_wnd.h"
#include "level/windows/fight_finish_wnd.h"
#include "shell/guide/level_guide_manager.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"

namespace brisolet {
namespace {

using enum ELevelSetupTargetType;

constexpr float kSecondsToDecision = 2;
constexpr int kGoldRescueGuide = 20;
constexpr int kCountRescueGuide = 21;
/// Winning a chapter's level with this id renews the free gift pack.
constexpr int kFreePackLevel = 50;

int ChapterId() {
    return SceneHelper::mChapterBase->ID;
}

/// True at the first clear.
bool MarkPassed(int levelId) {
    PveRecordData& record = Player().PveRecords().List[levelId];
    record.ID = levelId;
    if (record.Difficulty.empty()) record.Difficulty.push_back(0);
    if (record.Difficulty.front() != 0) return false;
    record.Difficulty.front() = 1;
    return true;
}

/// Answers the level's reward row, if it has one.
const RewardBase* RewardFirstClear(const LevelSetup& level) {
    // The card depends on the recommendation alone, so it is also given when the level has no
    // reward row.
    if (level.Recommendation >= 1) PlayerDataHelper::AddCards(ChapterId(), 1);
    const RewardBase* reward = RewardBaseManager::Instance().GetItem(level.ClearReward);
    if (reward) {
        Player().AddRewardBase(reward, ChapterId());
        SceneHelper::WinLevelGem = reward->Dimond;
    }
    // Clearing an older level for the first time must not lower the highest level reached.
    Player().UserAttrib().Level = std::max(Player().UserAttrib().Level, level.ID);
    SceneHelper::LevelFailCount = 0;
    return reward;
}

void ExtendStreak(int taskType, bool broken) {
    broken ? Player().SetTaskType(taskType, 0) : Player().AddTaskType(taskType, 1);
}

}  // namespace

int GameLevel::GetLeaveTimeCount() const {
    // The result is in milliseconds, since `Timer` is in seconds and is multiplied first. Rounding
    // up keeps a started millisecond: a 60 s level at a level time of 59999.5 answers 1.
    return static_cast<int>(std::ceil(static_cast<float>(mLevel->Timer * 1000) - LevelTime()));
}

void GameLevel::GameOverByTimeOut() {
    if (std::exchange(mDead, true)) return;
    AllCustomerLeave();
    PauseUpdateLevelTime();
    AllMachinePause();
    Tween::AfterRealTime(this, kSecondsToDecision, [this] { DecideEnd(EItemId::ADD_SECOND, "没有时间了"); });
}

void GameLevel::CheckGameOverByCutomerLeave() {
    if (IsTimed() || mCustomerSpawnIdx < mCustomerTotalNumber) return;
    if (std::ranges::count(mCustomerPosUseStateList, 1) == 0) GameOverByCustomerLess();
}

void GameLevel::GameOverByCustomerLess() {
    if (std::exchange(mDead, true)) return;
    AllMachinePause();
    Tween::AfterRealTime(this, kSecondsToDecision, [this] { DecideEnd(EItemId::ADD_CUSTOMER, "没有顾客了"); });
}

bool GameLevel::BreakRule(ELevelSetupLimitType rule, Vec3 where) {
    // `not_all` makes each rule count. `mDead` is set only if the rule applies, thanks to the
    // short circuit; otherwise an allowed act would block the real end later.
    const bool applies = mLevel->Limit == rule || mLevel->Limit == ELevelSetupLimitType::not_all;
    if (!applies || std::exchange(mDead, true)) return false;
    Window<FailTipWnd>::Open()->Bind(where, rule);
    return true;
}

void GameLevel::DecideEnd(int rescueItemId, std::string_view title) {
    // The target is compared only now, after the pause, so a value that still rose in those two
    // seconds counts.
    if (mTargetValue >= mTargetValueMax) return WinSave();
    ResetAllCustomer();
    ShowItemUseMessage(rescueItemId, Localize(title));
    const bool isCounted = mLevel->Target == likes || mLevel->Target == dishes;
    LevelGuideManager::Instance().StartOnce(isCounted ? kCountRescueGuide : kGoldRescueGuide);
}

int GameLevel::TargetGold() const {
    // A cost below 1 in the region's row gives way to the default: 12 dishes at a cost of 5 pay
    // 60, at a cost of 0 they pay 12 times `DEFAULT_DISHCOST`.
    const auto costOr = [](int cost, int usual) { return cost >= 1 ? cost : usual; };
    switch (mLevel->Target) {
        case dishes: return mTotalDishs * costOr(mRegionBase->DishCost, DEFAULT_DISHCOST);
        case likes: return mTotalLikes * costOr(mRegionBase->LikeCost, DEFAULT_LIKECOST);
        default: return mTotalSaleGold;
    }
}

// Must run before `RewardFirstClear`, which replaces the gem count that is set to 0 here. The old
// amounts are read before the gold is added, so they hold the state before the payout.
void GameLevel::PayOut(int gold) {
    SceneHelper::WinLevelGold = gold != 0 ? gold : 1;  // the map takes 0 for "no level was played"
    SceneHelper::WinLevelGem = 0;
    SceneHelper::OldGold = PlayerDataHelper::GetGold(ChapterId());
    SceneHelper::OldGem = PlayerDataHelper::Gem;
    PlayerDataHelper::AddGold(ChapterId(), gold);
}

void GameLevel::WinSave() {
    auto& user = Player().UserAttrib();
    const bool isFirstClear = MarkPassed(mLevel->ID);
    // Sale gold was doubled as it came in.
    const bool isDoubled = SceneHelper::IsDoubleGoldInForce() && (mLevel->Target == dishes || mLevel->Target == likes);
    // In combo levels the combo gold is itself the target gold, so `comboGold` is 0 there and
    // isn't paid twice. Elsewhere, 12 dishes at 5 with doubling make 120.
    const int gold = mLevel->Target == combo ? mTotalComboGold : TargetGold() * (isDoubled ? 2 : 1);
    const int comboGold = mLevel->Target == combo ? 0 : mTotalComboGold;
    PayOut(gold + comboGold);
    SceneHelper::LastWinLevel = mLevel->ID;

    if (!isFirstClear) Player().SetLevelPlus(ChapterId(), 0);
    const RewardBase* reward = isFirstClear && mLevel->Type == ESceneType::INGAME ? RewardFirstClear(*mLevel) : nullptr;
    if (mLevel->Type != ESceneType::INGAME_TZ && user.WuDiTime == 0) Player().AddHeartForce(1);
    CountWin();
    if (mLevel->ID % kIdsPerChapter == kFreePackLevel) user.VideoFreeLiBao = 0;
    Player().Save();
    MainScript::SendHighScroe(user.Level);
    MainScript::SendHighScroe3StarLevel();

    Window<FightFinishWnd>::Open()->Bind(reward ? reward->Dimond : 0, gold, comboGold,
                                         reward ? mLevel->Recommendation : 0);
    ReportLevelWon(PlayedSeconds());
}

void GameLevel::CountWin() {
    // The event in view gains its own `EventCount`, while running events from the second list gain
    // 1. An event that is in both gains both.
    if (std::ranges::count(kEventsCountingPlay, mHuoDongViewId) > 0) {
        Player().GetHuoDongData(mHuoDongViewId).COUNT += EventCount(mHuoDongViewId);
    }
    for (const int eventId : kEventsCountingWins) {
        if (IsEventRunning(eventId)) ++Player().GetHuoDongData(eventId).COUNT;
    }
    ExtendStreak(ETaskType::WIN_STREAK_NOBODY_ANGRY, mHaveCutomerAngry);
    ExtendStreak(ETaskType::WIN_STREAK_NOTHING_BURNT, mHaveBurntAnything);
    ExtendStreak(ETaskType::WIN_STREAK_NOTHING_BINNED, mHaveUseGarbage);
    Player().AddTaskType(ETaskType::WIN_STREAK, 1);
    Player().AddTaskType(ETaskType::WIN_STREAK_TODAY, 1);
    Player().AddTaskDailyType(ETaskDailyType::LEVELS_WON, 1);
}

void GameLevel::FailSave() {
    if (mLevel->Type == ESceneType::INGAME_TZ) PayOut(TargetGold() + mTotalComboGold);
    if (mLevel->Type == ESceneType::INGAME) ++SceneHelper::LevelFailCount;
    // This walks over the enum's values, so the streak types must stay consecutive between these
    // two. A type placed among them is reset by a loss too.
    for (int streak = ETaskType::WIN_STREAK_NOBODY_ANGRY; streak <= ETaskType::WIN_STREAK_TODAY; ++streak) {
        Player().SetTaskType(streak, 0);
    }
    if (IsEventRunning(kWinStreakEvent)) Player().GetHuoDongData(kWinStreakEvent).COUNT = 0;
    Player().Save();
    Window<FightFailWnd>::Open();
    ReportLevelLost(PlayedSeconds());
}

bool GameLevel::IsEventRunning(int eventId) const {
    return listHuoDongNow && std::ranges::count(*listHuoDongNow, eventId) > 0;
}

}  // namespace brisolet
