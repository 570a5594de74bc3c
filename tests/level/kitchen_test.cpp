/*
 * Drives the kitchen's machines by taps and by time and checks how food passes through them. A tap
 * on an ingredient starts a cooker, time moves it from state to state, and a further tap or the
 * cooker itself hands the food on. Results are read as the cooking state, the pieces and dials
 * shown, and the list of ready food. The tests also cover boosters, pausing, binning and several
 * fingers at once.
 */
#include "data/player_data_manager.h"
#include "drive/target.h"
#include "engine/input.h"
#include "level/test_kitchen.h"
#include "shell/scene_helper.h"

namespace brisolet {
namespace {

using enum Machine::ECookingState;
using Foods = std::vector<int>;

class Cooking : public KitchenTest {
protected:
    static Machine::ECookingState State(int machineId, int copy = 0) { return Copy(machineId, copy).mCookingState; }
    /// The names of the pieces, or of the dials and signs, that are shown.
    static std::string Shown(const Object& parent) {
        // Names are joined in the order of the children with nothing between them, so two raw
        // pieces read "RAW9010RAW9012". Children that are neither food nor named "Sprite..." are
        // passed over.
        std::string names;
        for (const Object* child : parent.Children()) {
            const bool counts = child->Get<FoodInfo>() || child->Name().starts_with("Sprite");
            if (counts && child->IsActive()) names += child->Name();
        }
        return names;
    }
    static std::string Pieces(int machineId) { return Shown(Copy(machineId).GetObject()); }
    static std::string Dial(int machineId) { return Shown(Copy(machineId).mMachineInfo.CdBox->GetObject()); }
};

TEST_F(Cooking, APattyIsFlippedFinishesBurnsAndTakesADoubleTapToBin) {
    Begin();
    const auto expect = [](Machine::ECookingState state, std::string_view pieces, std::string_view dial) {
        EXPECT_EQ(State(kGrill), state);
        EXPECT_EQ(Pieces(kGrill), pieces);
        EXPECT_EQ(Dial(kGrill), dial) << pieces;
    };
    expect(NONE, "", "");
    Tap(kPatty);
    // The patty is still cooking, so this tap changes nothing.
    Tap(kGrill);
    expect(COOKING, "RAW9001", "SpriteCD0");
    // Long enough to burn, but the first side only waits to be flipped.
    Run(kCookSeconds + kBurnSeconds);
    expect(COOKINGWAIT2, "RAW9001", "SpriteFlip");
    Tap(kGrill);
    expect(COOKING2, "FLIP9001", "SpriteCD0");
    Run(kCookSeconds);
    expect(OVERCOOK, "READY9001", "SpriteCD1");
    // At four fifths of the burning time the dial has changed, yet nothing is burnt.
    Run(kBurnSeconds * 0.8);
    expect(OVERCOOK, "READY9001", "SpriteCD2");
    EXPECT_FALSE(Level().mHaveBurntAnything);
    Run(kBurnSeconds * 0.2);
    // A single tap leaves the burnt patty where it is. Only the double tap below bins it.
    Tap(kGrill);
    expect(COOKBURNT, "BURNT9001", "");
    EXPECT_TRUE(Level().mHaveBurntAnything);
    DoubleTap(kGrill);
    expect(NONE, "", "");
    EXPECT_TRUE(Level().mHaveUseGarbage);
}

TEST_F(Cooking, SoupWaitsForItsNoodles) {
    Begin();
    Tap(kBroth);
    // Too early: the broth is still cooking and does not take the noodles, so they are tapped
    // again below.
    Tap(kNoodles);
    Run(kCookSeconds);
    Tap(kPot);
    EXPECT_EQ(State(kPot), COOKINGWAITADD);
    EXPECT_EQ(Dial(kPot), "SpriteAdd");
    Tap(kNoodles);
    EXPECT_EQ(State(kPot), COOKING2);
    EXPECT_EQ(Pieces(kPot), "RAW9010RAW9012");
    Run(kCookSeconds);
    Tap(kPot);
    EXPECT_EQ(State(kPot), NONE);
    EXPECT_EQ(Ready(kBowl), (Foods{kBowl, kBroth, kNoodles}));
    // The pot was emptied into the bowl, so no timer is left that could burn the soup.
    Run(kBurnSeconds);
    EXPECT_FALSE(Level().mHaveBurntAnything);
}

TEST_F(Cooking, BoostersTakenInMidLevelEndTheRunningTimers) {
    Begin();
    Tap(kPatty);
    // Ends only the phase that is running. The first leads to the wait for the flip, the second to
    // food that can burn.
    Level().AllMachineDoNotCooking();
    EXPECT_EQ(State(kGrill), COOKINGWAIT2);
    Tap(kGrill);
    Level().AllMachineDoNotCooking();
    EXPECT_EQ(State(kGrill), OVERCOOK);
    Level().AllMachineDoNotOverCook();
    // A second phase's timer that ran on would finish the patty again, and so burn it.
    Run(kCookSeconds + kBurnSeconds + 1);
    EXPECT_EQ(State(kGrill), COOKINGFINISH);
    EXPECT_EQ(Dial(kGrill), "");
}

TEST_F(Cooking, BoostersInForceSkipCookingAndBurning) {
    Begin();
    // In force before the tap, so the fish is done at once and stays so beyond the time in which
    // it would burn.
    SceneHelper::ItemUse = {true, false, true};
    Tap(kFish);
    EXPECT_EQ(State(kFishPan), COOKINGFINISH);
    Run(kBurnSeconds + 1);
    EXPECT_EQ(State(kFishPan), COOKINGFINISH);
}

TEST_F(Cooking, PausedTimersGoOnWhereTheyStood) {
    Begin();
    Tap(kFish);
    Level().AllMachinePause();
    Run(10);
    Level().AllMachineResume();
    // The ten paused seconds do not count, so half a second is still missing.
    Run(kCookSeconds - 0.5);
    EXPECT_EQ(State(kFishPan), COOKING);
    Run(0.5);
    EXPECT_EQ(State(kFishPan), OVERCOOK);
}

TEST_F(Cooking, SomeCookersHandTheirFoodOnByThemselves) {
    // Set before Begin, which sets up the kitchen.
    mUpgrades[kFryer] = 1;
    Begin();
    for (const int machine : {kBeans, kChurn, kOnions, kFryer}) Tap(machine);
    Run(kCookSeconds);
    // The beans have left the roaster and started the brewer without a tap.
    EXPECT_EQ(State(kBrewer), COOKING);
    EXPECT_EQ(Ready(kVanilla, 1), Foods{kVanilla});
    // The churn fills vanilla first. Its second run, below, fills mint.
    EXPECT_EQ(Ready(kMint), Foods{});
    EXPECT_EQ(Ready(kOnions, 1), Foods{kOnions});
    EXPECT_EQ(Level().GetMachineOnlyAnimatorFromScene(kOnionPan)->GetReadyFoodList(), Foods{kOnions});
    EXPECT_EQ(Ready(kGlass, 1), Foods{kGlass});
    Tap(kFryer);
    Tap(kChurn);
    Run(kCookSeconds);
    EXPECT_EQ(Ready(kCoffee), Foods{kCoffee});
    EXPECT_EQ(Ready(kMint), Foods{kMint});
    EXPECT_FALSE(Copy(kFries, 2).CheckCanUse());

    Seat({kFries, kGlass});
    Tap(kFries, 0);
    EXPECT_EQ(Ready(kFries, 0), Foods{kFries});
    EXPECT_EQ(Ready(kFries, 1), Foods{});
    Tap(kGlass, 1);
    EXPECT_EQ(State(kTap, 0), NONE);
    // The tap belonging to the served glass pours again, while the other stays idle.
    EXPECT_EQ(State(kTap, 1), COOKING);
}

TEST_F(Cooking, ToppingsGoOnlyWhereTheyMakeADishAndAFullTrayIsPassedOver) {
    Begin();
    // With this booster cooking takes no time, so the taps below need no Run between them.
    SceneHelper::ItemUse[2] = true;
    Tap(kCheese);
    // Cheese on a bare bun makes no dish, so it is not taken.
    EXPECT_EQ(Ready(kBun), Foods{kBun});
    for (int patty = 0; patty < 2; ++patty) {
        for (const int machine : {kPatty, kGrill, kGrill}) Tap(machine);
    }
    // One patty lies on the tray and the other on bun 0. The cheese then goes to bun 0, and
    // tapping the tray moves its patty to bun 1.
    EXPECT_EQ(Ready(kTray), Foods{kPatty});
    Tap(kCheese);
    Tap(kTray);
    EXPECT_EQ(Ready(kBun, 0), (Foods{kBun, kPatty, kCheese}));
    EXPECT_EQ(Ready(kBun, 1), (Foods{kBun, kPatty}));
    EXPECT_EQ(Ready(kTray), Foods{});
}

TEST_F(Cooking, DoughIsBakedWithWhatIsOnItAndPansShareAFlame) {
    Begin();
    Tap(kDough);
    // Plain dough does not go into the oven. With salami on it, it does.
    EXPECT_EQ(State(kOven), NONE);
    for (const int machine : {kSalami, kDough, kSteak, kFish}) Tap(machine);
    EXPECT_EQ(Ready(kDough), Foods{kDough});
    // The steak was tapped first and has the flame, so the fish is refused and its pan is hidden.
    EXPECT_EQ(State(kFishPan), NONE);
    EXPECT_FALSE(Copy(kFishPan).GetObject().IsActive());
    EXPECT_TRUE(Copy(kSteakPan).GetObject().IsActive());
    Run(kCookSeconds);
    // Herbs are still taken once the baking time is over.
    Tap(kHerbs);
    Tap(kOven);
    EXPECT_EQ(Ready(kBox), (Foods{kBox, kDough, kSalami, kHerbs}));
}

TEST_F(Cooking, BinningTakesEnoughFoodAndAsManyTapsAsThePlayerChose) {
    Begin();
    DoubleTap(kBun);
    // A bare bun is too little to bin.
    EXPECT_FALSE(Level().mHaveUseGarbage);
    Copy(kBun).AddFoodReady(kPatty);
    Player().UserAttrib().RemoveSetting = true;
    DoubleTap(kBun);
    // With this setting two taps leave the burger alone. The single tap followed by a double one
    // makes three and bins it, and the bun remains.
    EXPECT_EQ(Ready(kBun).size(), 2);
    Do("tap machine 9004 0");
    DoubleTap(kBun);
    EXPECT_EQ(Ready(kBun), Foods{kBun});
}

TEST_F(Cooking, FourFingersEachReleaseTheirOwnMachineAndAFifthPressesNothing) {
    Begin();
    const int machines[] = {kPatty, kBroth, kFish, kFryer, kBeans};
    for (int finger = 0; finger < 5; ++finger) {
        Input::TouchDown(finger, drive::ScreenBoxOf(Copy(machines[finger]).GetObject()).Center());
    }
    Run(0.5);
    // Pressing alone starts nothing; a machine acts when its finger is lifted.
    EXPECT_EQ(State(kGrill), NONE);
    Input::TouchUp(1);
    Run(0.1);
    EXPECT_EQ(State(kPot), COOKING);
    EXPECT_EQ(State(kGrill), NONE);
    for (const int finger : {0, 2, 4}) Input::TouchUp(finger);
    Run(0.1);
    EXPECT_EQ(State(kGrill), COOKING);
    EXPECT_EQ(State(kFishPan), COOKING);
    // Finger 4 is the fifth one down, so lifting it does nothing.
    EXPECT_EQ(State(kRoaster), NONE);
    // Finger 3 still holds the fryer. Cancelling must not count as a release, and the machine has
    // to return to its full size.
    Input::CancelTouches();
    Run(0.5);
    EXPECT_EQ(State(kFryer), NONE);
    EXPECT_FLOAT_EQ(Copy(kFryer).GetObject().LocalScale().x, 1);
}

TEST_F(Cooking, ALevelWithNoDishIsLoggedAndDoesNotStart) {
    mDishes.clear();
    mLevel.Target = ELevelSetupTargetType::money;
    Begin();
    Do("run 1\n expect-error \"no dish that can be made\"");
    // A second was run, yet the level's clock never started.
    EXPECT_EQ(Level().LevelTime(), 0);
}

}  // namespace
}  // namespace brisolet
