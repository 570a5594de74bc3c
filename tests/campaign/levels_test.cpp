#include <fmt/format.h>

#include "data/consts.h"
#include "data/tables.h"
#include "engine/core/random.h"
#include "support/game_test.h"

namespace brisolet {
namespace {

/// The levels whose ids start with the parameter's digits: ten map points of a chapter, or its challenges.
class EveryLevel : public GameTest, public testing::WithParamInterface<int> {
protected:
    std::vector<int> Levels() {
        Start();
        std::vector<int> ids;
        for (const LevelSetup& level : LevelSetupManager::Instance().GetAllItem()) {
            if (level.ID / 100 == GetParam()) ids.push_back(level.ID);
        }
        EXPECT_FALSE(ids.empty());
        return ids;
    }

    drive::Json Play(int levelId, int seed) {
        Do(fmt::format("prepare {}\n quiet", levelId));
        Random::Seed(seed);
        return Do(fmt::format("load {}\n play 3", levelId));
    }
};

TEST_P(EveryLevel, IsWonWithTheAdvisedUpgrades) {
    for (const int id : Levels()) {
        const auto result = Play(id, 1);
        EXPECT_TRUE(result["won"]) << "level " << id << ": " << result;
    }
}

// scripts/soak runs this one.
TEST_P(EveryLevel, DISABLED_IsWonOnFourOfFiveOtherSeeds) {
    for (const int id : Levels()) {
        int wins = 0;
        for (int seed = 2; seed <= 6; ++seed) wins += Play(id, seed)["won"].get<bool>();
        EXPECT_GE(wins, 4) << "level " << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Town, EveryLevel, testing::Range(100, 112), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Seaside, EveryLevel, testing::Range(200, 213), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Special, EveryLevel, testing::Values(190, 290, 900), testing::PrintToStringParamName());

using LevelTable = GameTest;

TEST_F(LevelTable, PassesTheGamesOwnCheck) {
    Start();
    Consts::CheckLevelSetup();
    EXPECT_EQ(Do("state")["errors"], drive::Json::array());
}

}  // namespace
}  // namespace brisolet
