/*
 * Checks that the town's rewards pay what their table rows say, and pay once: daily gifts, tasks,
 * achievements, events, the prize wheel and rewarded videos. Where a payment is measured, the test
 * works out the expected wealth with WealthWith before the claim, claims through a window or its
 * handler, and compares Wealth afterwards. That order matters, because WealthWith builds on the
 * balance of the moment. Days pass by moving the clock and loading the map again.
 */
#include "data/network_manager.h"
#include "map/town_test.h"
#include "store/tasks/achievement_wnd.h"
#include "store/video/chou_jiang_wnd.h"
#include "store/video/dian_shi_wnd.h"
#include "store/video/free_li_bao_wnd.h"

namespace brisolet {
namespace {

constexpr int kSecondsPerDay = 86'400;

/// Everything that a reward can add to, as one comparable value.
std::array<int, 3> Wealth() {
    int items = 0;
    // Adds up all kinds of item, so the total tells how many were gained but not which.
    for (const ItemBase& item : ItemBaseManager::Instance().GetAllItem()) {
        items += Player().BackPack().FindItemCountWaitBase(item.ID);
    }
    return {PlayerDataHelper::GetGold(1), PlayerDataHelper::Gem, items};
}

// Adds one reward to the present balance without granting it. Of the reward's items only the text
// at index 1 is read, as a count, so Items of {"5", "3"} would add 3; this suits rewards with one
// kind of item. The reward must be in the table, since the row is used without a check.
std::array<int, 3> WealthWith(int rewardId) {
    const RewardBase& reward = *RewardBaseManager::Instance().GetItem(rewardId);
    const auto [gold, diamonds, items] = Wealth();
    return {gold + reward.Gold, diamonds + reward.Dimond,
            items + (reward.Items.empty() ? 0 : std::stoi(reward.Items[1]))};
}

class Claims : public TownTest {
protected:
    Claims() { mQuietTasks = false; }

    void ComeBackAfterDays(int days) {
        // Three days away move the clock by 259,200 seconds while the game is paused. Loading the
        // map afterwards builds the town anew under the later date.
        Do(fmt::format("pause\n clock {}\n resume\n run 2", days * kSecondsPerDay));
        LoadMap();
    }
    void DismissReward() { Do("wait RewardWnd\n tap RewardWnd:OnClickButtonConfirm\n gone RewardWnd"); }
};

TEST_F(Claims, EachDayOfTheWeekPaysOnceAndAGapStartsOver) {
    BeginAfter(9);
    LoadMap();
    // A card's number is also the number of its reward. Seven visits on successive days pay cards
    // 1 to 7 and the next day begins again at 1. The last visit comes three days after card 2, so
    // it pays card 1 and not card 3.
    const struct {
        int DaysAway, Card;
    } visits[] = {{0, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 1}, {1, 2}, {3, 1}};
    for (const auto [daysAway, card] : visits) {
        SCOPED_TRACE(card);
        if (daysAway > 0) ComeBackAfterDays(daysAway);
        const auto expected = WealthWith(card);
        Tap("InGameMainWnd:OnClickButtonJiangLi");
        // First comes another day's card, 2 for card 1 and 1 for card 7, which must pay nothing.
        // The right card is then tapped twice, and once more after the reward is dismissed, and
        // still only one payment may arrive.
        for (const int tapped : {card % 7 + 1, card, card}) Tap(fmt::format("DailyWnd/AnchorCenter/Grid/{}", tapped));
        DismissReward();
        Tap(fmt::format("DailyWnd/AnchorCenter/Grid/{}", card));
        Tap("DailyWnd:OnClickButtonClose");
        EXPECT_EQ(Wealth(), expected);
    }
}

TEST_F(Claims, AGiftTakenJustBeforeAPowerCutIsKeptAndNotOfferedAgain) {
    const auto tapFirstDay = [this] {
        BeginAfter(9);
        LoadMap();
        Do("tap InGameMainWnd:OnClickButtonJiangLi\n tap DailyWnd/AnchorCenter/Grid/1");
    };
    EarlierRun([&] {
        tapFirstDay();
        Kill();
    });
    tapFirstDay();
    // Twice this gold would mean that the second run paid for a gift which the first had already
    // kept.
    EXPECT_EQ(PlayerDataHelper::GetGold(1), RewardBaseManager::Instance().GetItem(1)->Gold);
}

TEST_F(Claims, ADailyTaskHasThreeStagesAndComesBackTomorrow) {
    BeginAfter(13);
    LoadMap();
    for (int stage = 1; stage <= PlayerDataManager::kDailyStages; ++stage) {
        const auto& task = Player().TaskDailyData();
        const TaskDaily& row = *TaskDailyManager::Instance().GetItem(Player().GetCurrentTaskDailyId(), stage);
        // Brings the task one short of its goal, where the window opens but has no button to
        // confirm with. The single step added further down completes it.
        Player().AddTaskDailyType(row.Type, task.CountMax - 1);
        Do("tap InGameMainWnd:OnClickButtonTask\n wait TaskGotWnd\n run 1");
        EXPECT_FALSE(IsShown("TaskGotWnd/AnchorCenter/ButtonConfirm2"));
        Do("tap TaskGotWnd:OnClickButtonClose\n gone TaskGotWnd");

        Player().AddTaskDailyType(row.Type, 1);
        // The task's Reward is an index into the row's list, and `at` throws if it points past the
        // end. It is read before the claim, which may move the task on to its next stage.
        const auto expected = WealthWith(std::stoi(row.RewardList.at(task.Reward)));
        LoadMap();
        Tap("TaskGotWnd:OnClickButtonConfirm");
        DismissReward();
        EXPECT_EQ(Wealth(), expected);
    }
    EXPECT_FALSE(IsShown("InGameMainWnd/AnchorBottomRight/GameObject/ButtonTask"));
    ComeBackAfterDays(1);
    EXPECT_TRUE(IsShown("InGameMainWnd/AnchorBottomRight/GameObject/ButtonTask"));
}

TEST_F(Claims, AnAchievementIsAnnouncedAndPaysLevelByLevel) {
    BeginAfter(3);
    const auto& tiers = TaskAchievementManager::Instance();
    Player().SetTaskType(ETaskType::REGIONS_FULLY_UPGRADED, 0);
    // Likes reach the goal of level 2 in one go, so the same button has to pay level 1, then level
    // 2, and then disappear.
    Player().SetTaskType(ETaskType::LIKES, tiers.GetItem(ETaskType::LIKES, 2)->Count);
    LoadMap();
    Tap("AchievementFinishWnd:OnClickButtonGot");
    const std::string button = "\"AchievementWnd/Scroll View/Grid/16/ButtonGot\"";
    for (int level = 1; level <= 2; ++level) {
        const auto expected = WealthWith(tiers.GetItem(ETaskType::LIKES, level)->Reward);
        Tap(button);
        DismissReward();
        EXPECT_EQ(Wealth(), expected);
    }
    EXPECT_FALSE(IsShown(button));
}

TEST_F(Claims, TheTownAwardSaysWhatEachOfItsTiersCounts) {
    BeginAfter(3);
    Do("language English");
    const std::pair<int, std::string_view> cases[] = {
        {0, "Win 110 first stages in the town"},
        {1, "Win 220 first or second stages in the town"},
        {2, "Win 330 stages in the town"},
    };
    for (const auto& [claimed, expected] : cases) {
        // The number is how many tiers have been claimed, and the text describes the next one, so
        // 0 claimed gives the first tier's 110 stages. The window is closed first so that it opens
        // with the new data.
        Player().SetAchievementData(7, claimed);
        Window<AchievementWnd>::Close();
        Do("open AchievementWnd");
        EXPECT_EQ(Do("get \"AchievementWnd/Scroll View/Grid/7/LabelDesc\"")["text"], expected) << claimed;
    }
}

TEST_F(Claims, AClaimWhoseRewardIsMissingIsLoggedAndTakenAllTheSame) {
    constexpr int kMissing = 999'999;
    constexpr int kLikes = 16;
    constexpr int kFirstTelevisionReward = 82;
    Game();
    auto days = TableRows<DailyBase>::Read();
    auto steps = TableRows<OnlineBase>::Read();
    auto stages = TableRows<TaskDaily>::Read();
    auto tiers = TableRows<TaskAchievement>::Read();
    for (auto& day : days) day.Reward = kMissing;
    for (auto& step : steps) step.Reward = kMissing;
    for (auto& stage : stages) stage.RewardList = {std::to_string(kMissing)};
    for (auto& tier : tiers) tier.Reward = kMissing;
    auto rewards = TableRows<RewardBase>::Read();
    // The other tables are pointed at a reward that doesn't exist. The television's rewards start
    // at 82, so here that row is taken out of the reward table itself.
    std::erase_if(rewards, [](const RewardBase& reward) { return reward.RewardID == kFirstTelevisionReward; });
    UseTable<RewardBaseManager>(rewards);
    UseTable<DailyBaseManager>(days);
    UseTable<OnlineBaseManager>(steps);
    UseTable<TaskDailyManager>(stages);
    UseTable<TaskAchievementManager>(tiers);
    BeginAfter(13);
    LoadMap();

    const auto& user = Player().UserAttrib();
    // Each case makes a claim ready and takes it, and then tells from the player's data whether
    // the claim was used up. The reward is the number that the logged error has to name.
    const struct {
        const char* window;
        int reward;
        std::function<void()> claim;
        std::function<bool()> taken;
    } cases[] = {
        {"DailyWnd", kMissing, [&] { Do("open DailyWnd\n tap DailyWnd/AnchorCenter/Grid/1"); },
         [&] { return user.TodayDate == user.SigninCount; }},
        {"OnlineWnd", kMissing,
         [&] {
             Player().OnlineData().Time = 3600;
             Do("open OnlineWnd\n tap OnlineWnd/AnchorCenter/Grid/1");
         },
         [] { return Player().OnlineData().OnlineId == 2; }},
        {"TaskGotWnd", kMissing,
         [&] {
             const auto& task = Player().TaskDailyData();
             Player().AddTaskDailyType(TaskDailyManager::Instance().GetItem(Player().GetCurrentTaskDailyId(), 1)->Type,
                                       task.CountMax);
             Do("open TaskGotWnd\n tap TaskGotWnd:OnClickButtonConfirm");
         },
         [] { return Player().TaskDailyData().Receive == 1; }},
        {"AchievementWnd", kMissing,
         [&] {
             Player().SetTaskType(ETaskType::LIKES, 1'000'000);
             Do(fmt::format("open AchievementWnd\n tap \"AchievementWnd/Scroll View/Grid/{}/ButtonGot\"", kLikes));
         },
         [] {
             const auto* claimed = Player().GetAchievementData(kLikes);
             return claimed && claimed->Receive == 1;
         }},
        {"DianShiWnd", kFirstTelevisionReward,
         [&] {
             Do("open DianShiWnd\n run 1");
             Window<DianShiWnd>::Instance()->AddVideoReward();
         },
         [&] { return user.VideoDianShiCount == 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        const auto before = Wealth();
        c.claim();
        EXPECT_TRUE(c.taken());
        EXPECT_EQ(Wealth(), before);
        EXPECT_EQ(std::ranges::count(Do("run 3\n state")["windows"], "RewardWnd"), 0);
        Do(fmt::format("expect-error \"{}: reward {} is not in the table\"", c.window, c.reward));
        // Opening and closing the window once more shows that it still works, and clears the
        // screen for the next case.
        Do(fmt::format("open {0}\n tap {0}:OnClickButtonClose\n gone {0}", c.window));
    }
}

TEST_F(Claims, AnEventPaysItsMilestonesOnceAndStartsAfreshInItsNextRun) {
    static constexpr int kWeekend = 8;
    const HuoDongBase* event = nullptr;
    const auto isRunning = [] { return std::ranges::count(CityLevel::Instance->listHuoDongNow, kWeekend) > 0; };
    const auto box = [](int i) {
        return fmt::format("HuoDongWnd/AnchorCenter/Slider/Grid/{}/GameObject/ButtonLiBao", i);
    };
    BeginAfter(20);
    LoadMap();
    EXPECT_FALSE(isRunning()) << "it is Wednesday";
    event = HuoDongBaseManager::Instance().GetItem(kWeekend);

    // The town begins on a Wednesday. Three days later it is Saturday and the event runs; the
    // three days at the end of the round lead to Tuesday, and four more to the next Saturday.
    for (const int daysAway : {3, 4}) {
        ComeBackAfterDays(daysAway);
        ASSERT_TRUE(isRunning());
        EXPECT_EQ(Player().GetHuoDongData(kWeekend).COUNT, 0);
        // One short of the second milestone, so box 1 must stay shut while box 0 pays. Box 0 is
        // tapped three times in all, for one reward.
        Player().GetHuoDongData(kWeekend).COUNT = event->Target[1] - 1;
        const auto expected = WealthWith(event->Reward[0]);
        Tap("InGameMainWnd/AnchorBottomLeft/Grid/8");
        for (const int i : {1, 0, 0}) Tap(box(i));
        DismissReward();
        Tap(box(0));
        EXPECT_EQ(Wealth(), expected);
        ComeBackAfterDays(3);
        EXPECT_FALSE(isRunning());
    }
}

TEST_F(Claims, TheWheelStopsOnThePrizeThatWasGranted) {
    BeginAfter(5);
    for (int spin = 0; spin < 5; ++spin) {
        Do("open ChouJiangWnd\n run 1");
        std::vector<std::array<int, 3>> wealthBySlot;
        // Works out what each slot's prize would bring before the spin, while the balance is still
        // the old one.
        for (const int id : Player().UserAttrib().ChouJiangIds) {
            wealthBySlot.push_back(WealthWith(ChouJiangBaseManager::Instance().GetItem(id)->Reward));
        }
        const auto wheel = Window<ChouJiangWnd>::Instance();
        wheel->AddVideoReward();
        DismissReward();

        const Object& needle = *wheel->Find("AnchorCenter/GameObjectZhen");
        // A point 200 units up the needle's own axis, taken through its rotation, gives the place
        // it points to once the wheel has stopped.
        const Vec3 tip = needle.LocalToWorld({0, 200, 0});
        const auto distanceTo = [&](int slot) {
            return glm::distance(wheel->Find(fmt::format("AnchorCenter/Grid/ItemControl ({})", slot + 1))->Position(),
                                 tip);
        };
        // Picks the slot, from 0 to 9, whose control lies nearest the tip. The controls are named
        // from 1, hence the `slot + 1` above.
        EXPECT_EQ(Wealth(), wealthBySlot.at(std::ranges::min(std::views::iota(0, 10), {}, distanceTo)));
        Do("tap ChouJiangWnd:OnClickButtonClose\n gone ChouJiangWnd");
    }
}

TEST_F(Claims, TheTelevisionPaysFiveTimesADayAndTheFreePackOnce) {
    BeginAfter(5);
    Do("open DianShiWnd\n run 1");
    for (int turn = 0; turn < 6; ++turn) {
        // Turns 0 to 4 pay rewards 82 to 86, and the sixth turn must leave the balance alone.
        const auto expected = turn < 5 ? WealthWith(82 + turn) : Wealth();
        Window<DianShiWnd>::Instance()->AddVideoReward();
        EXPECT_EQ(Wealth(), expected) << turn;
    }

    Do("open FreeLiBaoWnd\n run 1");
    const auto expected = WealthWith(41);
    FreeLiBaoWnd::OnVideoDone();
    FreeLiBaoWnd::OnVideoDone();
    EXPECT_EQ(Wealth(), expected);
}

TEST_F(Claims, SomeEventIsRunningOrADayAwayAllYear) {
    BeginAfter(1);
    int idleDays = 0;
    for (int day = 0; day < 366; ++day) {
        Network().mOnlineDateTimeNow = mOptions.Now.AddDays(day);
        Network().mIsOnlineDateTimeInit = true;
        // Counts idle days in a row and goes back to 0 on a day with an event. One idle day
        // passes, while a second one straight after it makes 2 and fails.
        idleDays = SceneHelper::GetHuoDongListNow().empty() ? idleDays + 1 : 0;
        ASSERT_LE(idleDays, 1) << day;
    }
}

}  // namespace
}  // namespace brisolet
