/*
 * Draws how many customers and dishes one attempt at a level gets, how fast the customers come,
 * and what each of them orders. `DrawLevelNumbers` runs `NumbersDraw`, which first draws the pace,
 * then fills the time of a timed level or counts the customers of an untimed one, by kind of
 * target. `DealOrders` needs that result and spreads it over the customers. Money targets plan
 * their dishes in advance, and `DealOrders` hands out that list.
 */
#include "level/numbers/level_numbers.h"

#include <algorithm>
#include <cmath>

#include "data/consts.h"
#include "data/tables.h"
#include "engine/core/random.h"
#include "level/numbers/scoring.h"

namespace brisolet {
namespace {

constexpr int kThousand = 1000;
constexpr int kFewestForMoney = 4;  // customers, and dishes
/// Far more than any level serves. It ends the planning when the dishes that get drawn are worth nothing.
constexpr size_t kMostPlannedDishes = 1000;

// A divisor that a table has made 0 counts as 1.
float Quotient(int dividend, int divisor) {
    return static_cast<float>(dividend) / static_cast<float>(std::max(divisor, 1));
}
int Floor(int dividend, int divisor) {
    return static_cast<int>(std::floor(Quotient(dividend, divisor)));
}
int Ceil(int dividend, int divisor) {
    return static_cast<int>(std::ceil(Quotient(dividend, divisor)));
}

/// A row's range, of which either end may be left out.
std::pair<int, int> RangeOf(int min, int max, int lowestDefault, int usual, int highestDefault) {
    // With the density defaults 1000, 2000 and 3000, a minimum of 1500 alone gives 1500 to 3000, a
    // minimum of 4000 alone gives 4000 to 4000, a maximum of 2500 alone gives 1000 to 2500, and
    // neither gives 2000 to 2000.
    if (min >= 1) return {min, max >= 1 ? max : std::max(min, highestDefault)};
    if (max >= 1) return {std::min(max, lowestDefault), max};
    return {usual, usual};
}

int DrawSlack(const LevelTerms& terms) {
    const int place = terms.Region.Idx;
    const bool isEarly = place >= 0 && place <= 2;
    // In chapter 1 the bounds are 1 and 5 at places 0 and 1, and 1 and 3 at place 2. In other
    // chapters they are 0 and 1 outside places 0 to 2. The rest use 0 and 3. A recent loss raises
    // the lower bound by 1.
    int least = 0;
    int limit = 3;
    if (terms.Chapter == 1 && isEarly) {
        least = 1;
        if (place < 2) limit = 5;
    } else if (terms.Chapter != 1 && !isEarly) {
        limit = 1;
    }
    const int slack = Random::Range(least, limit);
    return terms.LostLately ? Random::Range(least + 1, limit) : slack;
}

class NumbersDraw : LevelNumbers {
public:
    NumbersDraw(const LevelTerms& terms, Menu& menu) : mTerms(terms), mLevel(terms.Level), mMenu(menu) {}

    LevelNumbers Run() {
        DrawPace();
        const int slack = DrawSlack(mTerms);
        // Each unit of slack frees one more second at the end, so slack 3 with a `LastSpawn` of 0
        // makes 8000 ms. The same 3 gives 3 spare in an easy level and 1 elsewhere.
        mLastSpawn = mLevel.LastSpawn + kThousand * slack + DEFAULT_LastSpawn;
        mSpare = mIsEasy ? slack : slack / 2;
        if (mLevel.Timer >= 1) {
            FillTime();
        } else {
            CountCustomers();
        }
        mDishTotalNumber = mDishes;
        mCustomerTotalNumber = mCustomers;
        return *this;
    }

private:
    using enum ELevelSetupTargetType;

    void DrawPace() {
        mForeverWait = mLevel.ForeverWait == 1;
        if (mLevel.FirstSpawn >= 1) mFirstSpawn = mLevel.FirstSpawn;
        std::tie(mSpawnTimeMin, mSpawnTimeMax) =
            RangeOf(mLevel.MinSpawn, mLevel.MaxSpawn, DEFAULT_SpawnTime, DEFAULT_SpawnTime, DEFAULT_SpawnTime);
        mSpawnTime = DrawInHundreds(mSpawnTimeMin, mSpawnTimeMax);
        std::tie(mWaitTimeMin, mWaitTimeMax) =
            RangeOf(mLevel.MinWait, mLevel.MaxWait, DEFAULT_WaitTimeMin, DEFAULT_WaitTime, DEFAULT_WaitTimeMax);
        mWaitTime = DrawInHundreds(mWaitTimeMin, mWaitTimeMax);
        if (mTerms.ShortestPatience) mWaitTime = mWaitTimeMin;
        std::tie(mDensityMin, mDensityMax) =
            RangeOf(mLevel.MinDensity, mLevel.MaxDensity, DEFAULT_DensityMin, DEFAULT_Density, DEFAULT_DensityMax);
        mDensity = DrawInHundreds(mDensityMin, mDensityMax);
    }

    void CountCustomers() {
        const bool isDensest = mLevel.MinDensity == 0 && mLevel.MaxDensity >= 1 && !mIsEasy;
        if (mLevel.Target == likes) {
            if (isDensest) mDensity = mDensityMax;
            if (mLevel.MinDensity >= 1 && mIsEasy) mDensity = mDensityMin;
            mCustomers = mLevel.TargetValue + mSpare;
            mDishes = DishesAtDensity() + DrawExtra();
        } else if (IsCountedInDishes()) {
            if (isDensest) mDensity = mDensityMax;
            mDishes = DishesForTarget();
            mCustomers = Ceil(mDishes * kThousand, mDensity) + DrawExtra();
            // Each customer needs at least one dish, and the extra customers may have outnumbered
            // the dishes.
            mDishes = std::max(mDishes, mCustomers);
        } else {
            mDishes = PlanDishes();
            mCustomers = std::max(CustomersForMoney() + DrawExtra(), kFewestForMoney);
            mDishes = std::max(mDishes, mCustomers);
        }
        // A fixed menu decides the number itself: 12 entries make 4 customers, in place of the
        // count above.
        if (!mLevel.Order.empty()) mCustomers = FixedOrders();
    }

    // For example, 24 dishes with a minimum density of 1500 and no maximum give 16 customers at
    // most and 8 at least. A level that isn't easy then takes 16 if `Combo` reaches a chain's
    // gold, 7 if `Combo` is 0, and 8 otherwise.
    int CustomersForMoney() const {
        if (mLevel.MinDensity >= 1 && mLevel.MaxDensity >= 1) return Ceil(mDishes * kThousand, mDensity);
        const int most = Floor(mDishes * kThousand, mDensityMin);
        const int fewest = Ceil(mDishes * kThousand, mDensityMax);
        if (mLevel.MaxDensity >= 1) return fewest;
        if (mIsEasy) return most <= 20 ? most : fewest;
        if (most <= 10 || mLevel.Combo >= mChainGold) return most;
        return mLevel.Combo == 0 ? fewest - fewest / 5 : fewest;
    }

    void FillTime() {
        const int window = mLevel.Timer * kThousand - mFirstSpawn - mLastSpawn;
        // Customers stand at both ends of the window, hence the 1 added: 48000 ms at 4000 ms apart
        // hold 13. A window that is too short, or negative, still gets one.
        mCustomers = std::max(Floor(window, mSpawnTime) + 1, 1);
        if (mLevel.Target == likes) {
            FillTimeForLikes(window);
        } else if (IsCountedInDishes()) {
            mDishes = std::max(DishesForTarget(), mCustomers);
            // 13 customers can hold 39 dishes, so 45 dishes need 15 customers, who then come every
            // 48000 / 14 = 3428 ms to fit the same window.
            if (mDishes > kMostDishesInOrder * mCustomers) {
                mCustomers = Ceil(mDishes, kMostDishesInOrder);
                mSpawnTime = Floor(window, mCustomers - 1);
            }
        } else {
            mDishes = std::max(PlanDishes(), mCustomers);
            if (mLevel.TargetValue == 0) mDishes = kMostDishesInOrder * mCustomers;
        }
        mCustomers = std::max(mCustomers, FixedOrders());
    }

    void FillTimeForLikes(int window) {
        if (mLevel.MinDensity >= 1 && mIsEasy) mDensity = mDensityMin;
        if (mLevel.MaxDensity >= 1 && !mIsEasy) mDensity = mDensityMax;
        // In a window of 48000 ms with target 10 and 1 spare, 13 customers are cut to 11, spaced
        // 47000 / 11 = 4272 ms apart. With target 20 they are raised to 20, at 45000 / 20 = 2250
        // ms.
        if (mCustomers > mLevel.TargetValue + mSpare) {
            mCustomers = mLevel.TargetValue + mSpare;
            mSpawnTime = Floor(window - 1000, mCustomers);
        } else if (mCustomers < mLevel.TargetValue) {
            mCustomers = mLevel.TargetValue;
            mSpawnTime = Floor(window - 3000, mCustomers);
        }
        mDishes = DishesAtDensity();
    }

    /// Draws the dishes that a money target takes, with their tips and the combos that the level expects.
    int PlanDishes() {
        const auto planned = [this] { return static_cast<int>(mDishsAliasBaseList.size()); };
        // Dishes that are all worth nothing would never add up to the sales.
        const bool canEarn =
            std::ranges::any_of(mMenu.mAliasGroupList, [this](auto* dish) { return mTerms.Price(*dish) > 0; });
        const auto sales = static_cast<float>(canEarn ? mLevel.TargetValue - mLevel.Combo : 0);
        for (float gold = 0; gold < sales && mDishsAliasBaseList.size() < kMostPlannedDishes;) gold = PlanDish(gold);

        const int chainDishes = kChainLength * Floor(mLevel.Combo, mChainGold);
        if (planned() + mSpare < chainDishes) {
            const int lackingChains = (chainDishes - planned()) / kChainLength;
            auto lacking = static_cast<float>(lackingChains * mChainGold);
            // Each pass plans a chain's worth of dishes and takes off both their own gold and the
            // chain's. Two lacking chains at 50 start at 100, so dishes worth 60 end it after one
            // pass.
            while (lacking > 0) {
                float gold = 0;
                for (int i = 0; i < kChainLength; ++i) gold = PlanDish(gold);
                lacking = lacking - gold - static_cast<float>(mChainGold);
            }
        }
        // Spare dishes are counted but not drawn into the list, so the list can be shorter than
        // the number answered.
        return planned() + mSpare;
    }

    /// The gold with that of one more dish.
    float PlanDish(float gold) {
        const RegionAliasBase* dish = mDishsAliasBaseList.emplace_back(mMenu.GetOneRandomAliasBase());
        const auto price = static_cast<float>(mTerms.Price(*dish));
        return gold + price + kCalmTip * price;
    }

    bool IsCountedInDishes() const { return mLevel.Target == dishes || mLevel.Target == combo; }
    int DishesForTarget() const {
        return (mLevel.Target == combo ? DishesForComboTarget(mLevel, mTerms.Region) : mLevel.TargetValue) + mSpare;
    }
    int DishesAtDensity() const { return Ceil(mCustomers * mDensity, kThousand); }
    int FixedOrders() const { return static_cast<int>(mLevel.Order.size()) / kMostDishesInOrder; }
    static int DrawExtra() { return Random::Range(0, 3); }

    // Members are initialized in the order of declaration, so these references have to stay above
    // `mIsEasy` and `mChainGold`, which read them.
    const LevelTerms& mTerms;
    const LevelSetup& mLevel;
    Menu& mMenu;
    const bool mIsEasy = IsEasyLevel(mTerms.Chapter, mLevel.ID);
    const int mChainGold = ChainGold(mTerms.Region);
    int mSpare = 0;  ///< dishes, or customers, beyond what the target needs
    int mDishes = 0;
    int mCustomers = 0;
};

}  // namespace

int DrawInHundreds(int min, int max) {
    return 100 * Random::Range(min / 100, max / 100);
}

bool IsEasyLevel(int chapter, int levelId) {
    const auto within = [n = levelId % kIdsPerChapter](int from, int end) { return n >= from && n < end; };
    if (chapter == 1) return within(0, 310) || within(320, 460) || within(710, 860);
    return within(0, 160) || within(410, 560) || within(810, 960);
}

int DishesForComboTarget(const LevelSetup& level, const RegionBase& region) {
    // A negative `Combo` is added to the target: 100 with -20 becomes 120. Whole chains are taken
    // out first. If `ComboGold` answers 10 for 2 and 15 for 3, a rest of 9 takes 3 serves, 10 to
    // 25 take 4, and 26 takes 5.
    const int gold = level.TargetValue - std::min(level.Combo, 0);
    const int rest = gold % ChainGold(region);
    const int threeServes = ComboGold(region, 2);
    const int fourServes = threeServes + ComboGold(region, 3);
    const int lastChain = rest > fourServes ? 5 : rest >= threeServes ? 4 : rest > 0 ? 3 : 0;
    return gold / ChainGold(region) * kChainLength + lastChain;
}

LevelNumbers DrawLevelNumbers(const LevelTerms& terms, Menu& menu) {
    return NumbersDraw(terms, menu).Run();
}

std::vector<int> DealDishCounts(int customers, int dishes) {
    std::vector<int> counts(std::max(customers, 0));
    for (int dealt = 0; dealt < std::min(dishes, customers * kMostDishesInOrder); ++dealt) ++counts[dealt % customers];

    // When most would order two, some pairs order three and one instead.
    if (std::ranges::count(counts, 2) <= customers / 2) return counts;
    bool raise = true;
    // 5 customers and 12 dishes are dealt as 3, 3, 2, 2, 2 and become 3, 3, 3, 1, 2. Each raise is
    // followed by a lowering, so the total stays 12. Fewer than 5 customers get no pairs.
    for (int i = 0, pairs = customers / 5; i < customers - 1 && pairs > 0; ++i) {
        if (counts[i] != 2) continue;
        counts[i] = raise ? 3 : 1;
        if (!raise) --pairs;
        raise = !raise;
    }
    return counts;
}

std::vector<Order> DealOrders(const LevelSetup& level, const LevelNumbers& numbers, Menu& menu) {
    std::vector<int> counts = DealDishCounts(numbers.mCustomerTotalNumber, numbers.mDishTotalNumber);
    counts = Consts::getRandomIntList(counts, static_cast<int>(counts.size()));

    const DishList& planned = numbers.mDishsAliasBaseList;
    std::vector<Order> orders(counts.size());
    // One cursor runs through all orders, so dishes are taken in list order and start over at its
    // end. A fixed menu fills all three places and ignores `counts`.
    size_t cursor = 0;
    for (size_t k = 0; k < orders.size(); ++k) {
        for (int place = 0; place < kMostDishesInOrder; ++place) {
            if (!level.Order.empty()) {
                orders[k][place] =
                    RegionAliasBaseManager::Instance().GetItem(level.Order[cursor++ % level.Order.size()]);
            } else if (place < counts[k]) {
                orders[k][place] = planned.empty() ? menu.GetOneRandomAliasBase() : planned[cursor++ % planned.size()];
            }
        }
    }
    return orders;
}

}  // namespace brisolet
