/*
 * Plays the first restaurant through its windows with text commands, as a player would, and looks
 * into the level and the saved player data for the outcome. One test wins a level and starts the
 * game anew after a kill. The others check the arrow that shows an idle player what to touch next.
 * They arrange customers and plates directly, wait for the arrow and compare its place with that
 * of a machine.
 */
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "drive/target.h"
#include "drive/window_sample.h"
#include "engine/draw/camera.h"
#include "level/game_level.h"
#include "support/game_test.h"

namespace brisolet {
namespace {

using FirstRestaurant = GameTest;

TEST_F(FirstRestaurant, TheFirstLevelIsWonByTouchesAndStaysWonAfterAPowerCut) {
    EarlierRun([&] {
        Do(R"(tap LoginWnd:OnClickButtonStart
              wait LevelGuideWnd
              play 1.5
              expect won true
              wait FightFinishWnd)");
        // Asked before the kill, while the session that may have logged errors still exists.
        EXPECT_TRUE(Game().UnexpectedErrors().empty());
        Kill();
    });
    // A second session. What it finds must have been stored before the first was killed.
    Start();
    drive::FinishStartUp(Game());
    EXPECT_TRUE(Player().CheckLevelFinished(10010));
    EXPECT_EQ(Player().UserAttrib().Level, 10010);
    EXPECT_FALSE(Player().LevelGuides().List.empty());
}

TEST_F(FirstRestaurant, TheHintArrowLeadsAnIdlePlayerThroughADish) {
    Do("prepare 10011\n load 10011");
    GameLevel& level = *GameLevel::Instance;
    const RegionAliasBase* blueberryPancakes = RegionAliasBaseManager::Instance().GetItem(10102);
    // The order is put in before the customer is spawned. The spawn time of ten minutes keeps
    // others from coming.
    level.mCustomerList[0].mNeedAliasList = {blueberryPancakes};
    level.mSpawnTime = 600'000;
    level.SpawnCustomerOnce(true);
    // Batter, pan, blueberries, plate: the way of one dish from the dough to the customer.
    for (const int machine : {1005, 1001, 1008, 1002}) {
        // The arrow is hidden after 4.8 s and shown within one more second. Each tap starts this
        // idle time again.
        Do("run 4.8");
        EXPECT_FALSE(Do("get FightMainWnd/AnchorCenter/Arrow")["shown"]);
        Do("wait FightMainWnd/AnchorCenter/Arrow 1");
        const Vec3 arrow = drive::Target::Named("FightMainWnd/AnchorCenter/Arrow").Require().Position();
        // The arrow lives in the space of the interface and the machine in the scene, so one is
        // converted before they are compared.
        EXPECT_LT(glm::distance(arrow, Camera::SceneToUi(level.GetMachineCopy(machine, 0)->Position())), 0.01f)
            << machine;
        Do(fmt::format("tap machine {} 0", machine));
    }
    EXPECT_EQ(level.mTotalDishs, 1);
}

TEST_F(FirstRestaurant, TheHintArrowServesFirstThenTopsForTheLaterCustomerAndLeavesABusyPanAlone) {
    constexpr int kPan = 1001, kPlate = 1002, kBatter = 1005, kChocolate = 1007, kBlueberries = 1008;
    constexpr int kPancakes = 10101, kWithCream = 10103, kWithChocolate = 10104;
    // Each inner list of onPlates is the food on one plate, beginning with copy 0, and batter
    // alone is a plain pancake. An empty arrowAt means that no arrow may come.
    const struct {
        const char* what;
        std::vector<int> orders;  ///< one customer each
        std::vector<std::vector<int>> onPlates;
        bool panBusy;
        std::optional<std::pair<int, int>> arrowAt;  ///< machine and copy
    } cases[] = {
        {"an ordered dish before a topping", {kPancakes, kWithCream}, {{kBatter}, {kBatter}}, false, {{kPlate, 1}}},
        {"the later customer's topping", {kWithCream, kWithChocolate}, {{kBatter}}, false, {{kChocolate, 0}}},
        {"the batter for a bare plate", {kPancakes}, {}, false, {{kBatter, 0}}},
        {"nothing while the pan is busy", {kPancakes}, {}, true, {}},
        {"nothing without a bare plate",
         {kWithCream},
         {{kBatter, kBlueberries}, {kBatter, kBlueberries}, {kBatter, kBlueberries}, {kBatter, kBlueberries}},
         false,
         {}},
    };
    for (const auto& [what, orders, onPlates, panBusy, arrowAt] : cases) {
        SCOPED_TRACE(what);
        Do("prepare 10100\n quiet\n load 10100");
        GameLevel& level = *GameLevel::Instance;
        level.mSpawnTime = 600'000;
        level.AllCustomerLeave();
        // Starts again from the first customer, so the orders below fill the list from its
        // beginning.
        level.mCustomerSpawnIdx = 0;
        for (const int dish : orders) {
            level.mCustomerList[level.mCustomerSpawnIdx].mNeedAliasList = {
                RegionAliasBaseManager::Instance().GetItem(dish)};
            ASSERT_TRUE(level.SpawnCustomerOnce(true));
        }
        const auto plates = level.GetMachineFromScene(kPlate);
        // The cases put food on up to four plates by index, and the last one needs all of them
        // taken.
        ASSERT_EQ(plates.size(), 4);
        for (size_t copy = 0; copy < onPlates.size(); ++copy) plates[copy]->AddFoodReady(onPlates[copy]);
        if (panBusy) {
            level.GetMachineCopy(kPan, 0)->StartCooking();
            // Stops the timer, so the pan stays busy for as long as the arrow is waited for.
            level.GetMachineCopy(kPan, 0)->PauseCookTime();
        }
        // Starts the idle time afresh once the kitchen is set up.
        level.mCheckTipArrowShowCount = level.LevelTime();
        if (!arrowAt) {
            // The wait has to run out. Six seconds are enough for the arrow in the cases that
            // expect it.
            Do("fails wait FightMainWnd/AnchorCenter/Arrow 6");
            continue;
        }
        Do("wait FightMainWnd/AnchorCenter/Arrow 6");
        const Vec3 arrow = drive::Target::Named("FightMainWnd/AnchorCenter/Arrow").Require().Position();
        const Machine& target = *level.GetMachineCopy(arrowAt->first, arrowAt->second);
        EXPECT_LT(glm::distance(arrow, Camera::SceneToUi(target.Position())), 0.01f);
    }
}

TEST_F(FirstRestaurant, OnlyItHasTheHintArrow) {
    // Waits longer than the arrow needs in the tests above.
    Do("prepare 10111\n quiet\n load 10111\n fails wait FightMainWnd/AnchorCenter/Arrow 8");
}

}  // namespace
}  // namespace brisolet
