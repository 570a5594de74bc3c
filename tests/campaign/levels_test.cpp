#include <fmt/format.h>

#include <set>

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

/// The first level of each restaurant, played by the bot with a look at the screen every two seconds of play, up to
/// its end window: orders, coins, tips and the closing sign all come and go on the way.
class InPlay : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(InPlay, ShowsNoOverlapsNorOtherFaults) {
    // Far longer than any of these levels lasts.
    constexpr int kMostLooks = 120;
    Do(fmt::format("prepare {0}\n quiet\n load {0}", GetParam()));
    Random::Seed(1);
    std::set<std::string> faults;
    bool isOver = false;
    for (int look = 0; look < kMostLooks && !isOver; ++look) {
        isOver = Game().Execute("get FightFinishWnd").value("shown", false);
        if (!isOver) Do("play 3 2");
        for (const std::string& fault : Game().Execute("check").value("faults", std::vector<std::string>{})) {
            faults.insert(fault);
        }
    }
    EXPECT_TRUE(isOver) << "level " << GetParam() << " did not end";
    EXPECT_EQ(faults, std::set<std::string>{}) << "level " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(EachRestaurant, InPlay, testing::Values(10011, 10111, 10311, 10711, 20011, 20411, 20811),
                         testing::PrintToStringParamName());

using LevelTable = GameTest;

TEST_F(LevelTable, PassesTheGamesOwnCheck) {
    Start();
    Consts::CheckLevelSetup();
    EXPECT_EQ(Do("state")["errors"], drive::Json::array());
}

}  // namespace
}  // namespace brisolet
