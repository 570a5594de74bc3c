/*
 * Picks the machine the player should tap next and points the HUD's arrow at it. NextToTap tries
 * serving a plate, adding a topping, serving a cup and filling a bare plate, in that order, and
 * the first hit wins. The helpers only read the level; CheckTipArrowView decides when to ask and
 * records when it last found a target.
 */
#include <ranges>

#include "engine/draw/camera.h"
#include "level/game_level.h"
#include "level/windows/fight_main_wnd.h"
#include "shell/guide/level_guide_manager.h"

namespace brisolet {
namespace {

// The hints know the first restaurant's kitchen, and no other.
constexpr int kPancakeHouse = 101;
constexpr int kPan = 1001, kPlate = 1002, kCup = 1004, kBatter = 1005;
constexpr int kToppings[] = {1006, 1007, 1008, 1009};

Machine* LastCopy(const GameLevel& level, int machineId, auto&& test) {
    // Searches from the back, so the copy with the highest position wins among equals.
    return FirstCopy(level.GetMachineFromScene(machineId) | std::views::reverse, test);
}

/// A plate is its own first food, and a full cup its only one.
bool HoldsOwnFood(const Machine& copy) {
    return copy.CheckCanUse() && copy.CheckHaveFoodReady(copy.MachineId());
}

Machine* DishToServe(const GameLevel& level, int machineId) {
    return LastCopy(level, machineId, [&](const Machine& copy) {
        const auto wantsIt = [&](const auto& box) { return copy.CheckAliasBase(box->ShownOrder()) >= 0; };
        return HoldsOwnFood(copy) && std::ranges::any_of(level.mAliasBoxList, wantsIt);
    });
}

Machine* ToppingToAdd(const GameLevel& level) {
    for (const auto& plate : level.GetMachineFromScene(kPlate) | std::views::reverse) {
        if (!HoldsOwnFood(*plate)) continue;
        for (const auto& box : level.mAliasBoxList | std::views::reverse) {
            for (const int id : kToppings) {
                Machine* topping = level.GetMachineCopy(id, 0);
                if (!topping || !topping->CheckCanUse()) continue;
                // The plate must have room for the topping, and the order must still match with it
                // added. The result is the topping to tap, not the plate.
                if (plate->CanTake(id) && plate->CheckAliasBase(id, box->ShownOrder())) return topping;
            }
        }
    }
    return nullptr;
}

Machine* WayToFillAPlate(const GameLevel& level) {
    // A size of 1 means that nothing but the plate's own food is on it.
    const auto isBare = [](const Machine& plate) { return HoldsOwnFood(plate) && plate.GetReadyFoodSize() == 1; };
    if (!LastCopy(level, kPlate, isBare)) return nullptr;
    Machine* done = LastCopy(level, kPan, [&](const Machine& pan) {
        // A finished pan is suggested only if some copy of its next machine can take the food.
        const auto hasRoom = [&](const Machine& plate) { return plate.CanTake(pan.GetCookingFoodId()); };
        return pan.CheckCanUse() && pan.IsDone() && LastCopy(level, pan.mMachineBase->NextId, hasRoom);
    });
    if (done) return done;
    const auto isBusy = [](const Machine& pan) { return pan.CheckCanUse() && !pan.CheckCanCook(); };
    // A usable pan that can't start cooking is occupied, so the player should wait; batter is
    // suggested only when no pan is.
    return LastCopy(level, kPan, isBusy) ? nullptr : level.GetMachineCopy(kBatter, 0);
}

Machine* NextToTap(const GameLevel& level) {
    if (Machine* plate = DishToServe(level, kPlate)) return plate;
    if (Machine* topping = ToppingToAdd(level)) return topping;
    if (Machine* cup = DishToServe(level, kCup)) return cup;
    return WayToFillAPlate(level);
}

}  // namespace

void GameLevel::CheckTipArrowView() {
    if (mRegionBase->ID != kPancakeHouse || LevelTime() - mCheckTipArrowShowCount < CHECK_TIP_ARROW_SHOW_TIME) return;
    if (mDead || LevelGuideManager::Instance().IsGuideRunning()) return;
    const Machine* target = NextToTap(*this);
    // Leaves the time stamp alone, so the next call looks again without waiting out the interval.
    if (!target) return;
    Window<FightMainWnd>::IfOpen([&](auto& hud) { hud.SetArrow(Camera::SceneToUi(target->Position())); });
    mCheckTipArrowShowCount = LevelTime();
}

}  // namespace brisolet
