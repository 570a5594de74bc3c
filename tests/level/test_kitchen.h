#pragma once

#include "level/game_level.h"
#include "support/game_test.h"

namespace brisolet {

/// A made-up restaurant with one line for each way in which machines can work together. Cooking takes 2 s a
/// phase, burning 5 s, every food sells for 5, and a dish has the id of the machine that it is served from.
class KitchenTest : public GameTest {
protected:
    enum : int {
        // A flipped patty rests on a tray, and goes on a bun. Onions are fried whenever they run out, and the pan
        // has a twin without a look of its own.
        kPatty = 9001,
        kGrill,
        kTray,
        kBun,
        kCheese,
        kOnionPan,
        kOnions,
        // Soup waits for its noodles.
        kBroth = 9010,
        kPot,
        kNoodles,
        kBowl,
        // Dough is topped raw, baked as it is and boxed; herbs can go on in the oven.
        kDough = 9020,
        kSalami,
        kOven,
        kBox,
        kHerbs,
        // Two pans share a flame.
        kFish = 9030,
        kFishPan,
        kSteak,
        kSteakPan,
        kPlatter,
        // One fryer load fills every cone.
        kFryer = 9040,
        kFries,
        // Each glass refills itself.
        kTap = 9050,
        kGlass,
        // A churn fills the emptier of two rows.
        kChurn = 2023,
        kVanilla = 9060,
        kMintFeeder,
        kMint,
        // One cooker hands on to the next.
        kBeans = 9070,
        kRoaster,
        kBrewer,
        kCoffee,
    };
    enum : int { kBurger = kBun, kCheeseBurger = 9100, kOnionBurger, kHerbPizza, kSteakPlatter };
    static constexpr float kCookSeconds = 2, kBurnSeconds = 5;

    KitchenTest();

    /// Starts the game, and in it `mLevel` with these tables. It returns when play has begun.
    void Begin();
    /// Seats a customer at once who wants these dishes.
    void Seat(std::vector<int> dishIds);
    void Tap(int machineId, int copy = 0);
    void DoubleTap(int machineId, int copy = 0);
    void Run(double seconds) { Game().RunSeconds(seconds); }

    static GameLevel& Level() { return *GameLevel::Instance; }
    static Machine& Copy(int machineId, int copy = 0) { return *Level().GetMachineFromScene(machineId)[copy]; }
    static std::vector<int> Ready(int machineId, int copy = 0) { return Copy(machineId, copy).GetReadyFoodList(); }

    /// Nobody comes by themselves for a minute, and patience lasts 25 s.
    LevelSetup mLevel;
    RegionBase mRegion{.ID = 900, .Chapter = 1};
    std::vector<RegionAliasBase> mDishes;
    /// Machines start at level 0, and fryer and cones have one copy more at level 1.
    std::map<int, int> mUpgrades;
};

}  // namespace brisolet
