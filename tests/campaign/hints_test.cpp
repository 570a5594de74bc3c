#include "data/player_data_manager.h"
#include "data/tables.h"
#include "support/game_test.h"

namespace brisolet {
namespace {

using Hints = GameTest;

// A step that waits for a machine which can't act would take every touch for ever.
TEST_F(Hints, ThoseOfTheLaterRestaurantsCanBeFollowedToTheirEnd) {
    constexpr int kFirstPizzeriaLevel = 10710;
    Set("device.language", "German");
    Start();
    for (const LevelGuideBase& step : LevelGuideBaseManager::Instance().GetAllItem()) {
        if (step.Step != 1 || step.LevelId < kFirstPizzeriaLevel) continue;
        Do(fmt::format("prepare {0}\n load {0}\n wait LevelGuideWnd\n run 1\n check\n play 3 20", step.LevelId));
        EXPECT_TRUE(FindById(Player().LevelGuides().List, step.ID)) << step.ID;
    }
}

}  // namespace
}  // namespace brisolet
