/*
 * Turns reward rows, experience and wheel draws into changes to the player. A reward's gold and
 * diamonds go to the live balances in `PlayerDataHelper`, its items to the backpack and its
 * minutes of unlimited hearts to the heart timers; the reward is reported after that. Nothing here
 * calls `Save` itself, so the caller does once its step is complete.
 */
#include "data/player/rewards.h"

#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "level/windows/level_up_wnd.h"
#include "shell/reports.h"
#include "shell/scene_helper.h"

namespace brisolet {
namespace {

// Takes the gold when no last chapter is known. It can't be 0, since `PlayerDataHelper::AddGold`
// ignores chapter 0 and the gold would be lost.
constexpr int kFirstChapter = 1;

std::vector<int> WheelPrizesOfTier(int tier) {
    std::vector<int> ids;
    for (const ChouJiangBase& prize : ChouJiangBaseManager::Instance().GetAllItem()) {
        if (prize.Level == tier) ids.push_back(prize.ID);
    }
    return ids;
}

// Appends `slots` ids, each drawn from the whole tier, so one prize can fill several slots.
void DrawWheelPrizes(int tier, int slots) {
    const std::vector<int> prizes = WheelPrizesOfTier(tier);
    // With no prizes there is no index to draw. The tier is skipped, and the wheel ends up shorter
    // than ten.
    if (prizes.empty()) return Log::Error("PlayerDataManager: the wheel has no prize of tier {}", tier);
    for (int slot = 0; slot < slots; ++slot) {
        Player().UserAttrib().ChouJiangIds.push_back(prizes[Random::Range(0, static_cast<int>(prizes.size()))]);
    }
}

void ReportReward(const RewardBase& reward) {
    const int sceneId = SceneHelper::CurrentScene ? SceneHelper::CurrentScene->ID : 0;
    Track("Reward", {{"RewardId", reward.RewardID}, {"LevelId", sceneId}, {"Num", 1}});
    Report("quest", "libao_reward", {{"libao_id", reward.RewardID}, {"libao_name", reward.RewardName}});
    if (reward.Dimond > 0) {
        ReportDiamondsGained(fmt::format("礼包ID:{} 礼包名:{}", reward.RewardID, reward.RewardName), reward.Dimond);
    }
}

}  // namespace

// `Items` alternates ids and counts: "1000", "3", "1001" gives one item, 1000 times 3. The
// trailing "1001" has no count, so it is logged and dropped while the good pair stays.
std::vector<RewardItem> ItemsOf(const RewardBase& reward) {
    std::vector<RewardItem> items;
    for (size_t i = 0; i < reward.Items.size(); i += 2) {
        const auto id = ParseNumber(reward.Items[i]);
        const auto count = i + 1 < reward.Items.size() ? ParseNumber(reward.Items[i + 1]) : std::nullopt;
        if (id && count) {
            items.push_back({*id, *count});
        } else {
            Log::Error("RewardBase: item [{}] of reward {} lacks an id or a count", reward.Items[i], reward.RewardID);
        }
    }
    return items;
}

void PlayerDataManager::AddRewardBase(const RewardBase* reward) {
    AddRewardBase(reward, SceneHelper::mChapterLast ? SceneHelper::mChapterLast->ID : kFirstChapter);
}

// Amounts of 0 or less are skipped, so a reward can only add. The report comes last and covers the
// row as a whole, even if some of its item pairs were dropped.
void PlayerDataManager::AddRewardBase(const RewardBase* reward, int chapterId) {
    if (!reward) return;
    if (reward->Gold > 0) PlayerDataHelper::AddGold(chapterId, reward->Gold);
    if (reward->Dimond > 0) PlayerDataHelper::AddZuan(reward->Dimond);
    for (const auto [id, count] : ItemsOf(*reward)) BackPack().AddItemOverlap(id, count);
    if (reward->WuDiTime > 0) AddWuDiTime(reward->WuDiTime);
    ReportReward(*reward);
}

bool PlayerDataManager::AddExp(int value, bool upLevelWnd) {
    auto& user = UserAttrib();
    const auto& levels = AccountAttribManager::Instance();
    user.Exp += value;
    // The row of the level before any gain. It stays fixed through the loop: with a cost of 100,
    // 250 experience gives two levels and leaves 50. At the last level the loop stops and the
    // surplus stays in `Exp`.
    const AccountAttrib* start = levels.GetItem(user.AccountLevel);
    if (!start) return false;
    // Every level gained in one go costs what the first of them does.
    while (user.Exp >= start->Exp && levels.GetItem(user.AccountLevel + 1)) {
        user.Exp -= start->Exp;
        ++user.AccountLevel;
    }
    const bool gained = user.AccountLevel > start->ID;
    if (gained && upLevelWnd) Window<WaitLevelUpWnd>::Open();
    return gained;
}

void PlayerDataManager::ResetChouJiangReward() {
    constexpr struct {
        int Tier;
        int Slots;
    } kWheel[] = {{3, 1}, {2, 3}, {1, 6}};
    // Drawing only appends, so the old ids must go first. The order of `kWheel` sets the
    // positions: tier 3 at index 0, tier 2 at 1 to 3, tier 1 at 4 to 9.
    UserAttrib().ChouJiangIds.clear();
    for (const auto [tier, slots] : kWheel) DrawWheelPrizes(tier, slots);
}

}  // namespace brisolet
