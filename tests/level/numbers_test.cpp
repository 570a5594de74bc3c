/*
 * Checks the numbers that a level is planned with: the weight of each dish on the menu, the
 * customers and dishes that a target calls for, how dishes are dealt out, and what a dish and its
 * tip bring in. A fixture builds a small menu and draws the numbers for a given LevelSetup. Draws
 * are random, so most planning tests gather the results of many and compare them as a set. The
 * fixture's fields feed each draw and have to be set before it.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "data/tables.h"
#include "level/numbers/level_numbers.h"
#include "level/numbers/scoring.h"
#include "support/memory_ports.h"
#include "support/test_tables.h"

namespace brisolet {
namespace {

using enum ELevelSetupTargetType;
using Numbers = std::vector<int>;

class LevelPlanning : public testing::Test {
protected:
    /// Each dish is its number of foods, counted up from 1; a negative number is a drink of that weight.
    Menu MenuOf(const Numbers& dishes, int recommendedFood = 0, int combo = 0) {
        DishList list;
        for (const int size : dishes) {
            // A meal gets weight 0, and -20 becomes a drink of weight 20. Since foods count up
            // from 1, a food number picks the dishes that are long enough: food 3 is in a dish of
            // three but not in one of two.
            RegionAliasBase& dish = mDishes.emplace_back(RegionAliasBase{.Percent = std::max(-size, 0)});
            for (int food = 1; food <= size; ++food) dish.FoodAlias.push_back(std::to_string(food));
            if (size < 0) dish.FoodAlias = {"99"};
            list.push_back(&dish);
        }
        Menu menu;
        menu.ComposeMenu(list, recommendedFood, combo, 40);
        return menu;
    }

    LevelNumbers Draw(const LevelSetup& level) {
        Menu menu = MenuOf({2, 3});
        return DrawLevelNumbers({level, mRegion, 2, mLostLately, mShortestPatience, [this](auto&) { return mPrice; }},
                                menu);
    }
    /// Every value that a number takes over many draws.
    std::set<int> Values(const LevelSetup& level, int LevelNumbers::*number) {
        std::set<int> values;
        // Repeating the draw makes it all but certain that each of a few possible values turns up,
        // so a comparison of sets catches a missing value as well as one too many.
        for (int draw = 0; draw < 2000; ++draw) values.insert(Draw(level).*number);
        return values;
    }

    // The dish lists hold pointers into this container, which grows with each menu. A deque leaves
    // its elements where they are when it grows at the end; a vector would move them and leave
    // those pointers dangling.
    std::deque<RegionAliasBase> mDishes;
    RegionBase mRegion{.Idx = 5};  // so late that there is no slack
    bool mLostLately = false;
    bool mShortestPatience = false;
    int mPrice = 10;
};

TEST_F(LevelPlanning, MenuWeights) {
    const struct {
        const char* what;
        Numbers dishes;
        int recommended, combo;
        Numbers weights;
        int drinkEvery;
    } cases[] = {
        {"drinks first", {2, 2, -20, 3}, 0, 0, {20, 26, 26, 26}, 5},
        {"one recommended", {2, 2, -20, 3}, 3, 0, {20, 20, 20, 40}, 100},
        {"most recommended", {2, 2, -20, 3}, 2, 0, {40, 20, 20, 20}, 100},
        {"all recommended", {2, 3}, 1, 0, {30, 30}, 100},
        {"long ones raised until they lead", {3, 3, 2, -20}, 0, 80, {22, 28, 28, 22}, 7},
        {"a lone longest takes the next along", {4, 3, 2, -20}, 0, 400, {10, 40, 40, 10}, 7},
        {"the raise stops", {3, 3, 3, 3, 3, 2}, 0, 40, {16, 16, 16, 16, 16, 20}, 150},
        {"none but the longest", {3, 3}, 0, 40, {4, 4}, 150},
        {"only drinks", {-30, -20}, 0, 40, {8}, 4},
    };
    // In the first row the drink moves to the front with its own 20, and three meals share the
    // other 80: 80 / 3 is cut to 26 each. Weights need not add up to 100, as two dishes that are
    // both recommended get 30 each.
    for (const auto& c : cases) {
        const Menu menu = MenuOf(c.dishes, c.recommended, c.combo);
        EXPECT_EQ(menu.mAliasGroupListPercent, c.weights) << c.what;
        EXPECT_EQ(menu.mAliasGroupListDrinkCountMax, c.drinkEvery) << c.what;
    }
}

TEST_F(LevelPlanning, ADrinkIsForcedAfterSoManyMeals) {
    Menu menu = MenuOf({2, 2, -20, 3});
    int longest = 0;
    for (int draw = 0, run = 0; draw < 2000; ++draw) {
        // These are the dishes of the "drinks first" row, whose limit is 5. The run counts meals
        // since the last drink, so a longest run of exactly 5 shows both that the limit is reached
        // and that it is never passed.
        run = IsDrink(*menu.GetOneRandomAliasBase()) ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    EXPECT_EQ(longest, 5);
}

TEST_F(LevelPlanning, HalfGivenRanges) {
    EXPECT_EQ(Values({.MinSpawn = 6000}, &LevelNumbers::mSpawnTime), std::set{6000});
    EXPECT_EQ(Values({.MaxSpawn = 2500}, &LevelNumbers::mSpawnTime), std::set{2500});
    const std::set<int> patience = Values({.MaxWait = 30000}, &LevelNumbers::mWaitTime);
    EXPECT_EQ(*patience.begin(), 12000);
    // The upper end is left out of the range, so 30000 itself is not drawn.
    EXPECT_EQ(*patience.rbegin(), 29900);
    mShortestPatience = mLostLately = true;
    EXPECT_EQ(Values({.MaxWait = 30000}, &LevelNumbers::mWaitTime), std::set{12000});
    EXPECT_EQ(Values({}, &LevelNumbers::mLastSpawn), std::set{6000});
}

TEST_F(LevelPlanning, CustomersAndDishesByTarget) {
    const struct {
        const char* what;
        LevelSetup level;
        std::set<int> customers, dishes;
    } cases[] = {
        {"dishes", {.Target = dishes, .TargetValue = 21}, {11, 12, 13}, {21}},
        {"combo", {.Target = combo, .TargetValue = 100}, {7, 8, 9}, {14}},
        {"likes", {.Target = likes, .TargetValue = 6}, {6}, {12, 13, 14}},
        {"money", {.Target = money, .TargetValue = 120}, {5, 6, 7}, {10}},
        {"money from chains", {.ID = 200, .Target = money, .TargetValue = 160, .Combo = 160}, {5, 6, 7}, {10}},
        {"much money", {.ID = 200, .Target = money, .TargetValue = 360}, {12, 13, 14}, {30}},
        {"fixed orders", {.Target = dishes, .TargetValue = 20, .Order = Numbers(12)}, {4}, {20}},
        {"timed dishes", {.Target = dishes, .TargetValue = 40, .Timer = 45}, {14}, {40}},
        {"timed likes", {.Target = likes, .TargetValue = 5, .Timer = 45}, {5}, {10}},
        {"timed, no target", {.Target = money, .Timer = 45}, {10}, {30}},
        {"time for one customer", {.Target = dishes, .TargetValue = 2, .Timer = 1}, {1}, {2}},
    };
    // At price 10, 120 gold plans 10 dishes and 360 plans 30, which is 12 gold a dish. Numbers(12)
    // is twelve zeros, not one 12; at three places a customer it makes 4 customers.
    for (const auto& c : cases) {
        EXPECT_EQ(Values(c.level, &LevelNumbers::mCustomerTotalNumber), c.customers) << c.what;
        EXPECT_EQ(Values(c.level, &LevelNumbers::mDishTotalNumber), c.dishes) << c.what;
    }
    // The "timed dishes" row has 14 customers, so 13 gaps share the 36000 ms, and the whole
    // division gives 2769 each.
    EXPECT_EQ(Draw({.Target = dishes, .TargetValue = 40, .Timer = 45}).mSpawnTime, 36000 / 13);
    mPrice = 0;
    EXPECT_LE(Draw({.Target = money, .TargetValue = 500}).mDishTotalNumber, 6);
    // Dishes worth nothing still fill the chains that the target expects.
    EXPECT_EQ(Draw({.Target = money, .TargetValue = 500, .Combo = 80}).mDishsAliasBaseList.size(), 10);
}

TEST_F(LevelPlanning, SlackCountsFullyInEasyLevelsAndHalfInOthers) {
    EXPECT_TRUE(IsEasyLevel(1, 10320));
    EXPECT_FALSE(IsEasyLevel(1, 10310));
    EXPECT_FALSE(IsEasyLevel(1, 10460));
    // The first region allows slack, here up to 2 dishes above the target of 20. The second id
    // gets half of that, 1.
    mRegion.Idx = 0;
    const auto totals = [this](int id) {
        return Values({.ID = id, .Target = dishes, .TargetValue = 20}, &LevelNumbers::mDishTotalNumber);
    };
    EXPECT_EQ(totals(20150), (std::set{20, 21, 22}));
    EXPECT_EQ(totals(20160), (std::set{20, 21}));
}

TEST_F(LevelPlanning, Dealing) {
    EXPECT_EQ(DealDishCounts(3, 7), (Numbers{3, 2, 2}));
    // A customer takes 3 dishes at most, so only 9 of the 12 are dealt.
    EXPECT_EQ(DealDishCounts(3, 12), (Numbers{3, 3, 3}));
    EXPECT_EQ(DealDishCounts(10, 20), (Numbers{3, 1, 3, 1, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(DealDishCounts(0, 5), Numbers{});

    Port<Files>::Provide<MemoryFiles>();
    ProvideTable<RegionAliasBase>({{.ID = 1}, {.ID = 2}});
    Menu menu;
    // Each customer takes three ids from the list and 0 leaves a place empty. The second gets {2,
    // 1, 0}; the third finds the list used up and starts again at its beginning.
    const auto orders = DealOrders({.Order = {1, 0, 0, 2, 1, 0}}, {.mCustomerTotalNumber = 3}, menu);
    EXPECT_EQ(orders[1][0]->ID, 2);
    EXPECT_EQ(orders[1][2], nullptr);
    EXPECT_EQ(orders[2], orders[0]);
}

TEST_F(LevelPlanning, PricesAndTips) {
    Port<Files>::Provide<MemoryFiles>();
    ProvideTable<RegionUpgradeBase>({{.ID = 1, .Lv = 0, .SaleGold = 5, .RecomLevel = 2},
                                     {.ID = 1, .Lv = 1, .SaleGold = 7, .RecomLevel = 6},
                                     {.ID = 1, .Lv = 2, .SaleGold = 10, .RecomLevel = 6},
                                     {.ID = 2, .Lv = 0, .SaleGold = 100},
                                     {.ID = 2, .Lv = 1, .SaleGold = 200}});
    const RegionAliasBase dish{.FoodAlias = {"1", "2"}};
    const MachineLevels basic = [](int) { return 0; };
    // Both foods count at level 0: 5 + 100. A level of -1 for just one of them makes the whole
    // dish worth 0.
    EXPECT_EQ(DishPrice(dish, basic), 105);
    EXPECT_EQ(DishPrice(dish, [](int id) { return id == 2 ? -1 : 0; }), 0);
    EXPECT_EQ(DishPriceAtNextLevel(dish, basic), 207);
    // Food 2 has no level 2 and stays at its highest, so the sum is 10 + 200.
    EXPECT_EQ(DishPriceAtTopLevel(dish, basic), 210);
    // A row's RecomLevel says from when the level after it is advised: 2 passed gives 7 + 100, and
    // 6 gives 10 + 100.
    for (const auto& [passed, price] : {std::pair{1, 105}, {2, 107}, {6, 110}}) {
        EXPECT_EQ(DishPriceAsAdvised(dish, basic, passed), price);
    }
    EXPECT_EQ(Tip(100, kCalmTip), 22);
    // The results match 5 percent, rounded with halves going to the even number: 2.5 becomes 2 and
    // 3.5 becomes 4.
    EXPECT_EQ(Tip(50, kFuriousTip), 2);
    EXPECT_EQ(Tip(70, kFuriousTip), 4);
}

}  // namespace
}  // namespace brisolet
