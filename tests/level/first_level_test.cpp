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
        EXPECT_TRUE(Game().UnexpectedErrors().empty());
        Kill();
    });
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
    level.mCustomerList[0].mNeedAliasList = {blueberryPancakes};
    level.mSpawnTime = 600'000;
    level.SpawnCustomerOnce(true);
    for (const int machine : {1005, 1001, 1008, 1002}) {
        Do("run 4.8");
        EXPECT_FALSE(Do("get FightMainWnd/AnchorCenter/Arrow")["shown"]);
        Do("wait FightMainWnd/AnchorCenter/Arrow 1");
        const Vec3 arrow = drive::Target::Named("FightMainWnd/AnchorCenter/Arrow").Require().Position();
        EXPECT_LT(glm::distance(arrow, Camera::SceneToUi(level.GetMachineCopy(machine, 0)->Position())), 0.01f)
            << machine;
        Do(fmt::format("tap machine {} 0", machine));
    }
    EXPECT_EQ(level.mTotalDishs, 1);
}

}  // namespace
}  // namespace brisolet
