/*
 * Checks the rules for what a player owns: diamonds, gold and cards, backpack stacks, hearts and
 * unlimited time, and rewards. Most tests set up the shared player state, move mClock.Utc where
 * time matters, and compare the result with worked numbers. TakeSave shows whether a step asked
 * for a save, which is part of the rule in several cases. The backpack test needs no player and
 * works on a Package of its own.
 */
#include <climits>

#include "shell/scene_helper.h"
#include "support/player_test.h"
#include "support/test_tables.h"

namespace brisolet {
namespace {

using Balances = PlayerTest;
using Hearts = PlayerTest;
using Rewards = PlayerTest;

TEST_F(Balances, DiamondsAndGoldAreClampedAndKeysAreNot) {
    constexpr int kMax = 999'999'999;
    // The sum must not wrap around: 999,999,999 plus INT_MAX doesn't fit an int, yet has to end at
    // the maximum.
    const struct {
        int before, added, after;
    } cases[] = {{30, 12, 42}, {30, -50, 0}, {kMax - 1, 5, kMax}, {kMax, INT_MAX, kMax}, {0, INT_MIN, 0}};
    for (const auto [before, added, after] : cases) {
        PlayerDataHelper::Gem = before;
        PlayerDataHelper::ChapterGolds = {before};
        PlayerDataHelper::AddZuan(added);
        PlayerDataHelper::AddGold(1, added);
        EXPECT_EQ(PlayerDataHelper::Gem, after);
        EXPECT_EQ(PlayerDataHelper::GetGold(1), after);
    }

    // Chapters count from 1, so the 9 cards for chapter 0 go nowhere. Chapter 2 goes from 3 to -2,
    // as cards have no lower limit, and chapter 3 reads as 0.
    PlayerDataHelper::AddCards(0, 9);
    PlayerDataHelper::SetCards(2, 3);
    PlayerDataHelper::AddCards(2, -5);
    EXPECT_EQ(PlayerDataHelper::GetCards(3), 0);
    EXPECT_EQ(PlayerDataHelper::ChapterCards, (std::vector{0, -2, 0}));
}

// AddItem makes a new stack even if the item has one, while AddItemOverlap tops up the first stack
// it finds.
TEST(Backpack, StacksFillAndEmptyInOrder) {
    Package pack;
    const auto counts = [&] {
        std::vector<int> result;
        for (const Item* item : pack.GetAllItems()) result.push_back(item->Num);
        return result;
    };
    pack.AddItem(1000, 1);
    pack.AddItemOverlap(1006, 5);
    pack.AddItem(1000, 4);
    EXPECT_EQ(pack.FindItemCountWaitBase(1000), 5);

    pack.RemoveItemWaitBase(1000, 3);
    // The 3 are taken from the front: 1 from the first stack, then 2 of the 4 in the third. The
    // emptied stack keeps its place, so the next AddItemOverlap fills it again. Removing 9 of the
    // 5 later on stops at 0.
    EXPECT_EQ(counts(), (std::vector{0, 5, 2}));
    pack.AddItemOverlap(1000, 7);
    pack.RemoveItemWaitBase(1006, 9);
    EXPECT_EQ(counts(), (std::vector{7, 0, 2}));

    pack.RemoveItem(1);
    EXPECT_EQ(pack.FindItem(1), nullptr);
    EXPECT_EQ(pack.FindItem(3)->Num, 2);
    // Winds the id counter back. Ids 2 and 3 are still in use, so the new item must get 4.
    pack.Key = 1;
    EXPECT_EQ(pack.AddItem(1001, 1).ID, 4);
}

TEST_F(Hearts, RefillGivesWhatIsDueAndStopsWhenFull) {
    constexpr int kStopped = -1;
    const struct {
        int hearts, waited;
        bool weeklyCard;
        int expected, stillWaited;
    } cases[] = {
        {2, 30, false, 2, 30},        {2, 65, false, 4, 5},         {2, 95, false, 5, kStopped},
        {0, 999, false, 5, kStopped}, {5, 999, false, 5, kStopped}, {1, 31, true, 3, 1},
    };
    auto& user = Player().UserAttrib();
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} hearts, {} minutes", c.hearts, c.waited));
        user.Heart = c.hearts;
        user.HeartTime = Now() - c.waited * kTicksPerMinute;
        user.VipTime = c.weeklyCard ? 1 : 0;
        // Only the first row has nothing due. In the others the hearts or the clock change, which
        // must be reported and saved once.
        const bool due = c.stillWaited != c.waited;

        EXPECT_EQ(Player().UpdateHeartTime(), due);
        EXPECT_EQ(TakeSave(), due);
        EXPECT_EQ(user.Heart, c.expected);
        EXPECT_EQ(user.HeartTime, c.stillWaited == kStopped ? 0 : Now() - c.stillWaited * kTicksPerMinute);
        // At the same moment a second call has nothing left to give.
        EXPECT_FALSE(Player().UpdateHeartTime());
    }
}

TEST_F(Hearts, TheFirstHeartSpentStartsTheClockAndAFullSetStopsIt) {
    const auto& user = Player().UserAttrib();
    const Ticks start = Now();
    // Seven spends take the hearts to 0 and no lower, as the 4 added afterwards show. The later
    // spends, a second apart, must not restart the clock.
    for (int i = 0; i < 7; ++i) {
        Player().DecHeart();
        mClock.Utc += kTicksPerSecond;
    }
    Player().AddHeartForce(4);
    EXPECT_EQ(user.Heart, 4);
    EXPECT_EQ(user.HeartTime, start);
    // 4 and 3 make 7, which is cut to 5.
    Player().AddHeartForce(3);
    EXPECT_EQ(user.Heart, 5);
    EXPECT_EQ(user.HeartTime, 0);
}

TEST_F(Hearts, UnlimitedTimeAddsUpAndIsNeverSpentInThePast) {
    Player().AddWuDiTime(10);
    Player().AddWuDiTime(5);
    EXPECT_EQ(Player().UpdateWuDiTime(), 15 * kTicksPerMinute);

    mClock.Utc += kTicksPerDay;
    // The old time ran out long ago, so the 10 minutes count from now and not from its end.
    Player().AddWuDiTime(10);
    EXPECT_EQ(Player().UpdateWuDiTime(), 10 * kTicksPerMinute);
    EXPECT_FALSE(TakeSave());

    // Exactly at the end the time is over. Only this call, which clears the field, asks for a
    // save.
    mClock.Utc += 10 * kTicksPerMinute;
    EXPECT_EQ(Player().UpdateWuDiTime(), 0);
    EXPECT_EQ(Player().UserAttrib().WuDiTime, 0);
    EXPECT_TRUE(TakeSave());
}

TEST_F(Rewards, EverythingReadableIsGrantedAndNothingIsSaved) {
    const ChapterBase last{.ID = 2};
    // The gold goes to this chapter, so the 50 land in the second entry.
    SceneHelper::mChapterLast = &last;
    const RewardBase reward{.Gold = 50, .Dimond = 3, .Items = {"x", "1", "1004", "2", "1002"}, .WuDiTime = 30};
    // No reward at all is allowed and grants nothing.
    Player().AddRewardBase(nullptr);
    Player().AddRewardBase(&reward);

    EXPECT_EQ(PlayerDataHelper::ChapterGolds, (std::vector{0, 50}));
    EXPECT_EQ(PlayerDataHelper::Gem, 3);
    EXPECT_EQ(Player().BackPack().FindItemCountWaitBase(1004), 5);
    EXPECT_EQ(Player().BackPack().FindItemCountWaitBase(1002), 3);
    EXPECT_EQ(Player().UpdateWuDiTime(), 30 * kTicksPerMinute);
    EXPECT_EQ(mLog.Errors.size(), 2u);
    EXPECT_FALSE(TakeSave());
}

TEST_F(Rewards, TheWheelHoldsTenPrizesByTier) {
    ProvideTable<ChouJiangBase>({{11, 1}, {22, 2}, {33, 3}, {44, 4}});
    Player().ResetChouJiangReward();
    // A second reset must replace the ten prizes, not add ten more. They are one of tier 3, three
    // of tier 2 and six of tier 1; the row of tier 4 isn't used.
    Player().ResetChouJiangReward();
    EXPECT_EQ(Player().UserAttrib().ChouJiangIds, (std::vector{33, 22, 22, 22, 11, 11, 11, 11, 11, 11}));
}

TEST_F(Rewards, ExperienceRaisesTheAccountUpToItsLastLevel) {
    ProvideTable<AccountAttrib>({{1, 10}, {2, 50}, {3, 90}});
    EXPECT_FALSE(Player().AddExp(9, false));
    // 9 and 26 make 35. One call may raise several levels: the two rises take 20, and 15 are left.
    EXPECT_TRUE(Player().AddExp(26, false));
    EXPECT_EQ(Player().UserAttrib().AccountLevel, 3);
    EXPECT_EQ(Player().UserAttrib().Exp, 15);
}

}  // namespace
}  // namespace brisolet
