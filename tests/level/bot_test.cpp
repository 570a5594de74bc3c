/*
 * Lets the "play" command work through whole levels and expects it to win them. The first tests
 * shape the level row of the test kitchen and then call Begin. The last suite loads levels by id
 * and repeats each with several random seeds, so that a win does not hang on one lucky draw.
 */
#include "engine/core/random.h"
#include "level/test_kitchen.h"

namespace brisolet {
namespace {

using enum ELevelSetupTargetType;

class Bot : public KitchenTest {
protected:
    Bot() {
        mLevel.FirstSpawn = 1000;
        mLevel.Limit = ELevelSetupLimitType::not_all;
    }
};

TEST_F(Bot, MakesEveryKindOfDishWithinAllTheRules) {
    for (const RegionAliasBase& dish : mDishes) {
        // Three entries for each dish of type 0. The target is the length of the list, so all of
        // them count.
        if (dish.Type == 0) mLevel.Order.insert(mLevel.Order.end(), {dish.ID, dish.ID, kOnionBurger});
    }
    mLevel.TargetValue = static_cast<int>(mLevel.Order.size());
    Begin();
    const auto result = Do("play");
    EXPECT_TRUE(result["won"]) << result;
    EXPECT_LE(result["taps"].get<double>(), result["seconds"].get<double>() * 3);
}

TEST_F(Bot, SavesDishesUpForCombos) {
    mLevel.Target = combo;
    mLevel.TargetValue = 240;
    mLevel.Combo = -40;
    Begin();
    const auto result = Do("play");
    EXPECT_TRUE(result["won"]) << result;
}

TEST_F(Bot, EarnsLikes) {
    mLevel.Target = likes;
    Begin();
    const auto result = Do("play");
    EXPECT_TRUE(result["won"]) << result;
}

TEST_F(Bot, BinsWhatIsBurntOrInTheWay) {
    mLevel.Limit = ELevelSetupLimitType::none;
    mLevel.FirstSpawn = 10'000;
    mLevel.Order = {kPlatter, kBurger, 0};
    mLevel.TargetValue = 2;
    Begin();
    // Nobody ordered a burger with cheese, so both buns are blocked until they are binned. The
    // steak is left in its pan for the whole cooking and burning time, so it is burnt before play
    // begins.
    for (const int bun : {0, 1}) Copy(kBun, bun).AddFoodReady(std::array<int, 2>{kPatty, kCheese});
    Tap(kSteak);
    Run(kCookSeconds + kBurnSeconds);
    EXPECT_TRUE(Do("play")["won"]);
}

/// Takes a map point's number.
class PancakeHouse : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(PancakeHouse, IsWonAtAnEasyPaceWithTheAdvisedUpgrades) {
    for (int sublevel = 0; sublevel < 3; ++sublevel) {
        const int id = LevelIdOf(1, GetParam()) + sublevel;
        for (int seed = 1; seed <= 5; ++seed) {
            Do(fmt::format("prepare {}", id));
            // Set after "prepare", so whatever that draws does not shift the draws of the level.
            Random::Seed(seed);
            const auto result = Do(fmt::format("load {}\n play 1.5", id));
            EXPECT_TRUE(result["won"]) << "level " << id << ", seed " << seed << ": " << result;
        }
    }
}

// The end of the range is not included: points 1 to 10, with 15 games each.
INSTANTIATE_TEST_SUITE_P(Point, PancakeHouse, testing::Range(1, 11), testing::PrintToStringParamName());

}  // namespace
}  // namespace brisolet
