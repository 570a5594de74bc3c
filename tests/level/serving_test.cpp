/*
 * Plays short scenes in the made-up kitchen to check what serving does to gold, likes, patience,
 * arrivals and the saved result. Each test changes mLevel or mRegion, calls Begin, seats
 * customers, then lets game time run between serves. Expected values depend on those exact times,
 * so changing one Run shifts what follows it.
 */
#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "level/test_kitchen.h"
#include "shell/scene_helper.h"

namespace brisolet {
namespace {

using enum ELevelSetupTargetType;
using enum Customer::ECustomerState;

class Serving : public KitchenTest {
protected:
    /// Hands over a burger, worth 10.
    static void Serve() {
        // The patty goes straight onto the first bun, which skips the grill and takes no game
        // time.
        Copy(kBun).AddFoodReady(kPatty);
        ASSERT_TRUE(Level().MachinePressed(Copy(kBun), false));
    }
    static AliasBox& Bubble(int seat) { return *Level().mAliasBoxList[seat]; }
};

TEST_F(Serving, FiveServesInARowEarnTheCombosAndTheSixthStartsAgain) {
    mLevel.Target = combo;
    mRegion.ComboMulti = 2;
    Begin();
    for (int seat = 0; seat < 3; ++seat) Seat({kBurger, kBurger, kBurger});
    // Serves three to five add 20, 30 and 30; six and seven are the first two of a new chain and
    // add nothing.
    for (const int expected : {0, 0, 20, 50, 80, 80, 80}) {
        Serve();
        EXPECT_EQ(Level().mTargetValue, expected);
        Run(1.95);
    }
    // The pause is now 2.05 s instead of 1.95 s, which breaks the chain. Otherwise this serve
    // would be the third and add 20.
    Run(0.1);
    Serve();
    EXPECT_EQ(Level().mComboCount, 1);
    EXPECT_EQ(Level().mTargetValue, 80);
}

TEST_F(Serving, TheTipAndTheLikeFollowThePatienceAndTheBoosterDoublesTheGold) {
    mLevel.Target = money;
    mLevel.TargetValue = 200;
    mLevel.FirstSpawn = 600'000;
    Begin();
    const struct {
        double waited;
        bool doubled;
        int gold, likes;
    } cases[] = {{12.4, false, 12, 1}, {12.6, false, 11, 0}, {20.1, false, 10, 0}, {1, true, 24, 1}};
    for (const auto& [waited, doubled, gold, likes] : cases) {
        // The target value follows these totals, so clearing them lets each row be checked alone.
        Level().mTotalSaleGold = Level().mTotalLikes = 0;
        SceneHelper::ItemUse[1] = doubled;
        Seat({kBurger});
        Run(waited);
        Serve();
        EXPECT_EQ(Level().mTargetValue, gold) << waited;
        EXPECT_EQ(Level().mTotalLikes, likes) << waited;
        Run(1.4);
        EXPECT_TRUE(Bubble(0).isActive());
        Run(0.3);
        EXPECT_EQ(Level().mCustomerPosUseStateList[0], 0);
    }
}

TEST_F(Serving, ADishGoesToTheLeastPatientAndGivesBackAThird) {
    Begin();
    Seat({kBurger});
    Seat({kBurger, kFries});
    // After 15 of 25 s, 0.4 of the patience is left, less than at seat 0.
    Bubble(1).SetTimeForce(15);
    Game().RunFrames();
    Serve();
    const Customer& served = *Bubble(1).GetLinkCustomer();
    ASSERT_EQ(served.mNeedAliasList.size(), 1);
    Run(0.9);
    EXPECT_NEAR(Bubble(1).GetSliderValue(), 0.4, 0.01);
    Run(0.45);
    // A third is added to the 0.4. The remaining 0.733 of 25 s is about 18.3 s, which the two runs
    // below close in on from both sides.
    EXPECT_NEAR(Bubble(1).GetSliderValue(), 0.733, 0.01);
    EXPECT_EQ(served.mState, ANGRY);
    Run(18.2);
    EXPECT_EQ(served.mState, ANGRY2);
    Run(0.2);
    EXPECT_EQ(served.mState, MOVEOUT);
    EXPECT_TRUE(Level().mHaveCutomerAngry);
    EXPECT_FALSE(Bubble(1).isActive());
}

TEST_F(Serving, ATimedLevelKeepsItsScheduleWhileTheSeatsAreFull) {
    mLevel.Timer = 90;
    mLevel.FirstSpawn = 0;
    mLevel.ForeverWait = 1;
    Begin();
    for (const int expected : {0, 1, 2, 3, 4, 4, 4}) {
        EXPECT_EQ(Level().mCustomerSpawnIdx, expected);
        Run(4);
    }
    // After 28 s at one customer each 4 s, seven are due. The three who found no seat come at
    // once.
    Level().AllCustomerLeave();
    Run(0.1);
    EXPECT_EQ(Level().mCustomerSpawnIdx, 7);
}

TEST_F(Serving, AWinPaysByItsTargetAndOnlyTheFirstEarnsTheKey) {
    mLevel.Recommendation = 1;
    Begin();
    Level().mTotalDishs = 12;
    Level().mTotalComboGold = 25;
    Level().mHaveBurntAnything = true;
    SceneHelper::ItemUse[1] = true;
    SceneHelper::LevelFailCount = 2;
    const int gold = PlayerDataHelper::GetGold(1);
    Level().WinSave();
    EXPECT_EQ(PlayerDataHelper::GetGold(1), gold + 265);
    EXPECT_EQ(SceneHelper::LevelFailCount, 0);
    EXPECT_EQ(Player().UserAttrib().Level, mLevel.ID);

    Player().SetLevelPlus(1, mLevel.ID);
    mLevel.Target = combo;
    Level().WinSave();
    EXPECT_EQ(SceneHelper::WinLevelGold, 25);
    EXPECT_EQ(PlayerDataHelper::GetCards(1), 1);
    EXPECT_EQ(Player().GetLevelPlus(1), 0);
    EXPECT_EQ(Player().GetTaskTypeItemData(ETaskType::WIN_STREAK)->Count, 2);
    EXPECT_EQ(Player().GetTaskTypeItemData(ETaskType::WIN_STREAK_NOTHING_BURNT)->Count, 0);

    Level().FailSave();
    EXPECT_EQ(SceneHelper::LevelFailCount, 1);
    EXPECT_EQ(Player().GetTaskTypeItemData(ETaskType::WIN_STREAK)->Count, 0);
    mLevel.Type = ESceneType::INGAME_TZ;
    Level().mTotalSaleGold = 100;
    Level().FailSave();
    // The ordinary loss paid nothing. The last one pays its 100 of sales and the 25 of chain gold
    // set above.
    EXPECT_EQ(PlayerDataHelper::GetGold(1), gold + 265 + 25 + 125);
}

}  // namespace
}  // namespace brisolet
