/*
 * Stages a level under steady load and returns the action that keeps it so. Upgrades are prepared
 * before the level is loaded, and seats and plates are filled once it has run for a moment. The
 * action holds a reference to that level, so it may be called only while the level exists.
 */
#include "drive/level_commands.h"
#include "drive/window_sample.h"
#include "level/game_level.h"
#include "scenes/scenes.h"

namespace brisolet {
namespace {

void SeatFourWithFullOrders(GameLevel& level) {
    level.mForeverWait = true;
    const DishList& menu = level.mAliasGroupList;
    for (size_t seat = 0, next = 0; seat < GameLevel::kSeats; ++seat) {
        DishList& order = level.mCustomerList[seat].mNeedAliasList;
        order.resize(kMostDishesInOrder);
        // `next` runs on across seats and wraps round the menu. With five dishes and three per
        // order, the first seat gets 0, 1, 2 and the second 3, 4, 0.
        for (auto& dish : order) dish = menu[next++ % menu.size()];
        level.SpawnCustomerOnce(true);
    }
}

void FillPlates(GameLevel& level) {
    level.ForEachMachine([](Machine& machine) {
        // Fryers get no food here; the returned action starts them.
        if (machine.Type() == ERegionMachineBaseType::FRY) return;
        for (const auto& piece : machine.mFoodAlias.SceneFoods()) machine.AddFoodReady(piece->FoodId());
    });
}

}  // namespace

FrameAction StageBusyLevel(drive::Session& session) {
    session.Start();
    drive::PrepareLevel(session, kBusyLevel, drive::EUpgrades::All);
    drive::LoadScene(session, kBusyLevel);
    session.RunSeconds(0.5);
    GameLevel& level = *GameLevel::Instance;
    SeatFourWithFullOrders(level);
    FillPlates(level);
    session.RunSeconds(4);

    return [&level] {
        if (level.GetLeaveTimeCount() < 30'000) level.DescLevelTime(30);
        for (const auto& bubble : level.mAliasBoxList) {
            if (bubble->GetSliderValue() < 0.6f) bubble->SetTimeForce(0);
        }
        level.ForEachMachine([](Machine& machine) {
            // Finishing comes first, so a fryer that this frees can start again in the same pass.
            if (machine.IsDone()) machine.OnFinishUse();
            if (machine.Type() == ERegionMachineBaseType::FRY && machine.IsFree()) machine.StartCooking();
        });
    };
}

}  // namespace brisolet
