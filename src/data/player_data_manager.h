#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/player/player_data.h"
#include "data/player/requests.h"
#include "data/singleton.h"
#include "engine/core/callback.h"

namespace brisolet {

struct RewardBase;

/// Owns the player record and applies the rules that change it. Only operations that say so save;
/// otherwise the caller does, once its whole step is done. Diamonds, gold and keys: `PlayerDataHelper`.
class PlayerDataManager : public Singleton<PlayerDataManager> {
public:
    /// Takes an error text, empty on success.
    using OnResponse = std::function<void(const std::string& error)>;

    static constexpr int kMaxHearts = 5;
    static constexpr int kMachineLocked = -1;
    static constexpr int kNoAdvisedLevel = 999;
    static constexpr int kDailyStages = 3;

    // The record, which exists once the start-up command has run. Loading another one keeps references to
    // these sub-records valid, but not those to the entries of their lists.
    bool HasData() const { return mData.has_value(); }
    PlayerData& Data() { return mData.value(); }
    auto& UserAttrib() { return Data().UserAttrib; }
    auto& MainAttrib() { return Data().MainAttrib; }
    auto& BackPack() { return Data().Packages.BackPack; }
    auto& PveRecords() { return Data().PveRecords; }
    auto& Quests() { return Data().Quests; }
    auto& Tasks() { return Data().Tasks; }
    auto& Guides() { return Data().Guides; }
    auto& Upgrades() { return Data().Upgrades; }
    auto& ChapterChests() { return Data().ChapterChests; }
    auto& TaskTypes() { return Data().TaskTypes; }
    auto& AchievementData() { return Data().AchievementData; }
    auto& TaskDailyData() { return Data().TaskDailyData; }
    auto& LevelGuides() { return Data().LevelGuides; }
    auto& OnlineData() { return Data().OnlineData; }
    auto& HuoDongDatas() { return Data().HuoDongDatas; }
    auto& PayDatas() { return Data().PayDatas; }
    DateTime LastSigninTime() { return DateTime(UserAttrib().LastSigninTime); }

    // Loading and saving (player/loading.cpp, player/requests.cpp).
    /// Runs the command and answers before it returns. An op code that isn't the command's gets no answer.
    void Register(EOpCode opCode, const RequestCmd& command, const OnResponse& answer);
    /// The start-up command: the save file, else its backup, else the legacy copy, else a new player.
    void LoadOrCreate();
    /// Neither writes the record nor runs its `Init`.
    void CreateNewPlayer();
    void Save(bool toServer = true);
    /// Makes a save text the current record, without saving. False, and no change, if it doesn't decode.
    [[nodiscard]] bool Load(std::string_view text);
    /// The record as it stands, without the changes to the live balances since the last save.
    std::string GetSaveDataString();
    void OnPlayerData(PlayerData data);
    void OnUserAttrib(struct UserAttrib user) { UserAttrib() = std::move(user); }
    void OnMainAttrib(const struct MainAttrib& attributes) { MainAttrib() = attributes; }
    void OnPveRecords(struct PveRecords records) { PveRecords() = std::move(records); }
    void OnBackPack(Package package, bool = false) {
        BackPack() = std::move(package);
        BackPack().Init();
    }
    void Clear() { mData.reset(); }

    // Hearts and their timers (player/hearts.cpp).
    void DecHeart();
    void AddHeartForce(int count);
    /// The next heart is due this long after `UserAttrib::HeartTime`.
    Ticks HeartRefillPeriod();
    /// Adds the hearts that are due; if there are any, saves and answers true.
    bool UpdateHeartTime();
    void AddWuDiTime(int minutes);
    /// What is left of unlimited hearts. When they have just run out, ends them and saves.
    Ticks UpdateWuDiTime();
    /// The same for the weekly card.
    Ticks UpdateVipTime();

    // Rewards (player/rewards.cpp). A null reward is ignored.
    /// The gold goes to the last open chapter.
    void AddRewardBase(const RewardBase* reward);
    void AddRewardBase(const RewardBase* reward, int chapterId);
    /// True when an account level was gained.
    bool AddExp(int value, bool upLevelWnd);
    /// Draws the wheel's ten prizes: one of tier 3, three of tier 2, six of tier 1.
    void ResetChouJiangReward();

    // Levels, chests and tutorials (player/progress.cpp).
    bool CheckLevelFinished(int levelId);
    /// The chapter's passed levels, counted up to the first one that was never played.
    int ComputerLastLevelCount(int chapterId);
    int GetChapterChestLv(int chestId);
    void SetChapterChestLv(int chestId, int lv);
    /// The chapter's bonus level, or 0.
    int GetLevelPlus(int chapter);
    void SetLevelPlus(int chapter, int levelId);
    /// Records the tutorial as finished and saves; false if it already was.
    bool RequestGuideFinish(int id);
    bool RequestLevelGuideFinish(int id);

    // Machines (player/machines.cpp).
    /// The level, or `kMachineLocked`. Asking is what unlocks a machine whose time has come, and what
    /// brings a linked machine up to its leader's level.
    int GetMachineUpgradeLv(int machineId);
    void SetMachineUpgradeLv(int machineId, int lv);
    UpgradeInfo* GetMachineUpgradeInfo(int machineId);
    bool CheckRegionUpgradeFullStar(int regionId);
    int GetRegionUpgradeFullStarCount(int lastChapterId);
    /// The lowest `RecomLevel` among the upgrades still to buy, or `kNoAdvisedLevel`.
    int ComputerRegionUpgradeTuiJian(int regionId);
    /// Whether that step can be offered for a video now.
    bool MayUpgradeForVideo(const struct RegionUpgradeBase& step);
    /// Whether an upgrade advised at that level can be offered for a video.
    bool isHaveFreeUpgrade(int regionId, int recomLevel);

    // Counters, achievements, the daily task and events (player/tasks.cpp).
    /// `type` is an `ETaskType`.
    void AddTaskType(int type, int count);
    void SetTaskType(int type, int count);
    TaskTypeItemData* GetTaskTypeItemData(int type);
    DailyQuestItemData* GetAchievementData(int id);
    void SetAchievementData(int id, int receive);
    /// Rolls a new task, and saves, when the day of the month has changed.
    int GetCurrentTaskDailyId();
    /// Rolls the task of the next stage.
    void RandomTaskDaily();
    /// `type` is an `ETaskDailyType`. It may roll and save as `GetCurrentTaskDailyId` does.
    void AddTaskDailyType(int type, int count);
    /// The event's entry, made at its first use.
    HuoDongData& GetHuoDongData(int huoDongId);
    /// Marks the event's levels as not passed.
    void ResetHuoDongLevels(int huoDongId);
    /// The progress of the first `Task` that isn't done; null when all are.
    TaskItemData* CurrentTask();

    // Purchases for money (publisher/orders/). One order at most is in progress; each step saves.
    /// Makes an order and asks the game SDK to pay it, unless one is in progress. The completion is never
    /// called: the SDK's answer delivers the goods.
    void StartPaying(int appleId, const Callback& editorFinish = {});
    /// Asks the SDK again about the oldest order that it numbered but never answered.
    void QueryUnansweredOrder();
    /// Delivers for the order in progress, or for none, and ends paying.
    void BindBuyDone(int appleId);
    /// Gives and shows the goods, unless the order has had them or they are a gift pack that the player owns.
    /// They are saved in one write with the order's new state. `order` may be null.
    void Deliver(int payId, PayData* order);
    /// Both end paying, and show the localized `error` unless it is empty.
    void PayingCancel(std::string_view error);
    void PayingFail(std::string_view error);
    void PayingSuccessWaitVerify(int appleId);
    void EndPaying();
    PayData* OrderInProgress();
    /// The order with that number, appended if there is none.
    PayData& NewPayDataByOrderNo(std::string_view orderNo);
    PayData* GetPayDataByOrderNo(std::string_view orderNo);
    PayData* GetPayDataByMonoGateOrderNo(std::string_view no);
    bool OwnsGiftPack(int payId);

private:
    std::optional<PlayerData> mData;
};

/// Short for `PlayerDataManager::Instance()`.
inline PlayerDataManager& Player() {
    return PlayerDataManager::Instance();
}

}  // namespace brisolet
