
#include "drive/level_commands.h"
#include "drive/window_sample.h"
#include "level/game_level.h"
#include "support/frames.h"
#include "support/temporary_folder.h"

namespace brisolet {
namespace {

constexpr int kLevel = 10102;

void SeatFourWithFullOrders(GameLevel& level) {
    level.mForeverWait = true;
    const DishList& menu = level.mAliasGroupList;
    for (size_t seat = 0, next = 0; seat < GameLevel::kSeats; ++seat) {
        DishList& order = level.mCustomerList[seat].mNeedAliasList;
        order.resize(kMostDishesInOrder);
        for (auto& dish : order) dish = menu[next++ % menu.size()];
        level.SpawnCustomerOnce(true);
    }
}

void FillPlates(GameLevel& level) {
    level.ForEachMachine([](Machine& machine) {
        if (machine.Type() == ERegionMachineBaseType::FRY) return;
        for (const auto& piece : machine.mFoodAlias.SceneFoods()) machine.AddFoodReady(piece->FoodId());
    });
}

/// The first restaurant with every upgrade: four customers with three dishes each, every plate and glass
/// full and every cooker at work.
void BusyLevel(benchmark::State& state) {
    // A process has one game, and the benchmark is run more than once.
    static TemporaryFolder home;
    static drive::Session& session = []() -> drive::Session& {
        auto* made = new drive::Session({.Launch = {.Home = home.Path(), .Overrides = {"log.level=error"}}});
        made->Start();
        return *made;
    }();
    drive::PrepareLevel(session, kLevel, drive::EUpgrades::All);
    drive::LoadScene(session, kLevel);
    session.RunSeconds(0.5);
    GameLevel& level = *GameLevel::Instance;
    SeatFourWithFullOrders(level);
    FillPlates(level);
    session.RunSeconds(4);

    MeasureFrames(state, [&] {
        if (level.GetLeaveTimeCount() < 30'000) level.DescLevelTime(30);
        for (const auto& bubble : level.mAliasBoxList) {
            if (bubble->GetSliderValue() < 0.6f) bubble->SetTimeForce(0);
        }
        level.ForEachMachine([](Machine& machine) {
            if (machine.IsDone()) machine.OnFinishUse();
            if (machine.Type() == ERegionMachineBaseType::FRY && machine.IsFree()) machine.StartCooking();
        });
    });
}
BENCHMARK(BusyLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brisolet
