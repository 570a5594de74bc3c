/*
 * Holds the rules the map's windows share: lollipop stock and timing, challenge waits, chapter
 * keys, event progress and the change of day. They work on the player's data and keep no state of
 * their own. Most are plain queries, but RollOverDay rewrites the daily counts and offers, and
 * UnclaimedTargets may lengthen a stored list. The chapter rules need SceneHelper::mChapterBase to
 * be set, as they dereference it unchecked.
 */
#include "map/map_rules.h"

#include "data/consts.h"
#include "data/network_manager.h"
#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/strings.h"
#include "shell/loading/loading_helper.h"
#include "shell/scene_helper.h"

namespace brisolet {
namespace {

// Doubles capacity and batch alike while VipTime is above zero, so a batch is 5 or 10.
int WeeklyCardFactor() {
    return Player().UserAttrib().VipTime > 0 ? 2 : 1;
}

void CountSignInDay(UserAttrib& user, DateTime today) {
    constexpr int kDaysInCycle = 7;
    const bool cameYesterday = Player().LastSigninTime().Day() == today.AddDays(-1).Day();
    user.SigninCountTotal = cameYesterday ? user.SigninCountTotal + 1 : 1;
    // After a missed day the first test already decides, so the count is not raised but restarts
    // at 1. After seven days in a row, 7 becomes 8, exceeds the cycle and restarts at 1 too.
    // SigninCountTotal runs on past the cycle.
    if (!cameYesterday || ++user.SigninCount > kDaysInCycle) {
        user.SigninCount = 1;
        user.TodayDate = 0;
    }
    user.LastSigninTime = today.ToTicks();
}

// Only counts and VideoFreeGoldTime are cleared; the times of the last television and draw videos
// stay, so their waits run on across the change of day.
void ResetVideoCounts(UserAttrib& user) {
    user.VideoCount = user.VideoCount2 = user.VideoCount3 = user.VideoCount4 = user.VideoCount5 = 0;
    user.VideoDianShiCount = user.VideoWatchCount = 0;
    user.VideoFreeGoldTime = 0;
}

void RenewDailyOffers(UserAttrib& user) {
    constexpr int kDailyGiftPack = 117;
    constexpr int kShareForHearts = 1;
    constexpr int kShareFromSettings = 2;
    const auto renew = [](std::vector<int>& taken, int id) {
        // Removes the first match only, and does nothing if the id is not in the list.
        if (const auto entry = std::ranges::find(taken, id); entry != taken.end()) taken.erase(entry);
    };
    renew(user.LiBaoGot, kDailyGiftPack);
    renew(user.ShareGot, kShareForHearts);
    renew(user.ShareGot, kShareFromSettings);
}

}  // namespace

int Lollipops::Count() {
    return Player().BackPack().FindItemCountWaitBase(Consts::ITEM_Cake_ID);
}

int Lollipops::Capacity() {
    const auto* machine =
        ItemUpgradeBaseManager::Instance().GetItem(Consts::ITEM_Cake_ID, Player().UserAttrib().CakeLevel);
    // Without a row for this level the capacity is 0, so no count is below it and the HUD offers
    // no lollipop video.
    return machine ? machine->Capacity * WeeklyCardFactor() : 0;
}

int Lollipops::Batch() {
    constexpr int kBatch = 5;
    return kBatch * WeeklyCardFactor();
}

// Not held at zero: once the wait is over the result is negative, so callers test for zero or
// less.
Ticks Lollipops::TimeLeft() {
    return Player().UserAttrib().CakeTime + Consts::RESTORE_CAKE_TICKS - Now();
}

Ticks ChallengeTimeLeft() {
    return Player().UserAttrib().TiaoZhanTime + Consts::RESTORE_TIAOZHAN_TICKS - Now();
}

int ChapterKeys() {
    return PlayerDataHelper::GetCards(SceneHelper::mChapterBase->ID);
}

int KeysForBonusLevel() {
    constexpr int kInFirstChapter = 32;
    constexpr int kInLaterChapters = 40;
    return SceneHelper::mChapterBase->ID == 1 ? kInFirstChapter : kInLaterChapters;
}

void LoadUpgradeScene(int regionId) {
    const RegionBase* region = RegionBaseManager::Instance().GetItem(regionId);
    // A missing region and a Prefab that is not a number both end up empty here and share the
    // warning.
    const auto scene = region ? ParseNumber(region->Prefab) : std::nullopt;
    if (!scene) return Log::Warning("RegionBase[{}] names no upgrade scene", regionId);
    LoadingHelper::LoadScene(*scene);
}

Ticks EventTimeLeft(const HuoDongBase& event) {
    // The event's Time is in hours. One of 24 hours whose TIME lies 20 hours back has 4 left, and
    // after its end the result stays at 0.
    const Ticks end = Player().GetHuoDongData(event.ID).TIME + event.Time * Consts::ONE_HOUR_TICKS;
    return std::max<Ticks>(end - Now(), 0);
}

std::vector<int> UnclaimedTargets(const HuoDongBase& event) {
    auto& claimed = Player().GetHuoDongData(event.ID).GotList;
    // This is the player's own list, not a copy. For three targets and a stored {1} it becomes {1,
    // 0, 0}, and the second and third targets are returned. Entries added this way count as
    // unclaimed.
    if (claimed.size() < event.Target.size()) claimed.resize(event.Target.size());
    std::vector<int> targets;
    for (size_t i = 0; i < event.Target.size(); ++i) {
        if (claimed[i] == 0) targets.push_back(event.Target[i]);
    }
    return targets;
}

bool IsNewDay() {
    // The day comes from the online time, so until that has arrived no day counts as new.
    return Network().mIsOnlineDateTimeInit && Player().LastSigninTime().Day() != Network().mOnlineDateTimeNow.Day();
}

void RollOverDay() {
    if (!IsNewDay()) return;
    auto& user = Player().UserAttrib();
    // Sets LastSigninTime to today, which makes IsNewDay false for the rest of the day and keeps
    // the reset from running twice. It also has to precede the task update below, which reads the
    // new SigninCountTotal.
    CountSignInDay(user, Network().mOnlineDateTimeNow);
    ResetVideoCounts(user);
    Player().OnlineData() = {.OnlineId = 1, .Time = 0};
    Player().SetTaskType(ETaskType::DAYS_SIGNED_IN, user.SigninCountTotal);
    Player().SetTaskType(ETaskType::WIN_STREAK_TODAY, 0);
    RenewDailyOffers(user);
}

}  // namespace brisolet
