/*
 * Works out the picture and text that tell a player what a level has unlocked or what comes next.
 * It scans the machines of the level's region for the earliest one not yet passed and settles ties
 * by the kind of machine. The wording depends on whether that machine opens at this very level.
 * When no machine is left, it turns to the region with the next id and counts the keys still
 * missing for its chest.
 */
#include "level/windows/unlock_tip.h"

#include "data/player_data_helper.h"
#include "data/tables.h"
#include "shell/scene_helper.h"
#include "ui/text/localization.h"

namespace brisolet {
namespace {

constexpr int kLevelsOfFirstRestaurant = 10;
constexpr int kSandwichBread = 1018;

std::string_view PictureOf(int machineId) {
    switch (machineId) {
        case 1006: return "引导解锁奶油";
        case 1007: return "引导解锁巧克力";
        case 1009: return "引导解锁草莓";
        case kSandwichBread: return "引导解锁三明治";
        case 1020: return "引导解锁杯子蛋糕";
        case 1022: return "引导解锁火腿";
        case 1023: return "引导解锁番茄";
        default: return "";
    }
}

/// Of the machines that one level unlocks, a food is the best news and a topping the next best.
bool IsBetterNews(const RegionMachineBase& candidate, const RegionMachineBase& choice) {
    // A topping beats anything but a food, even another topping, so of several toppings the last
    // in the table wins. A food wins only with a DropNum of 1 or less.
    if (candidate.Type == ERegionMachineBaseType::ADD) return choice.Type != ERegionMachineBaseType::FOOD;
    return candidate.Type == ERegionMachineBaseType::FOOD && candidate.DropNum <= 1;
}

/// Unlocked by this level, or else by the first one after it.
const RegionMachineBase* NextMachine(const LevelSetup& level) {
    const RegionMachineBase* choice = nullptr;
    for (const RegionMachineBase& machine : RegionMachineBaseManager::Instance().GetAllItem()) {
        if (machine.Region != level.RegionId || machine.UnlockLevel < level.ID) continue;
        // With unlock levels 7, 6 and 6 in table order, the first 6 replaces the 7, and the second
        // 6 replaces the first only if it is better news.
        const bool sooner = !choice || machine.UnlockLevel < choice->UnlockLevel;
        if (sooner || (machine.UnlockLevel == choice->UnlockLevel && IsBetterNews(machine, *choice))) choice = &machine;
    }
    return choice;
}

std::string MachineText(const RegionMachineBase& machine, const LevelSetup& level) {
    const std::string name = Localize(machine.ID == kSandwichBread ? "三明治面包" : machine.Name);
    if (machine.UnlockLevel == level.ID) return Localize("恭喜您解锁了{0}", name);
    return Localize("第{0}关完成后解锁{1}", LevelNumberOf(machine.UnlockLevel), name);
}

std::string RestaurantText(const LevelSetup& level) {
    const RegionBase* next = RegionBaseManager::Instance().GetItem(level.RegionId + 1);
    // After the last region the text stays empty, though the caller still gets the restaurant's
    // picture.
    if (!next) return "";
    const ChapterChestBase* chest = ChapterChestBaseManager::Instance().GetItem(next->ChapterChestId);
    // A chest that wants 30 keys when 29 are held gives 1. Holding more than enough gives a
    // negative number, which counts as unlocked.
    const int missing = chest ? chest->Recommendation - PlayerDataHelper::GetCards(SceneHelper::mChapterBase->ID) : 0;
    const std::string name = Localize("新餐厅");
    if (missing <= 0) return Localize("恭喜您解锁了{0}", name);
    if (missing == 1 && level.ID >= LevelIdOf(1, kLevelsOfFirstRestaurant)) {
        return Localize("还差{0}把钥匙解锁{1}", missing, name);
    }
    return Localize("第{0}关完成后解锁{1}", kLevelsOfFirstRestaurant, name);
}

}  // namespace

UnlockTip NextUnlock(const LevelSetup& highestLevel) {
    const RegionMachineBase* machine = NextMachine(highestLevel);
    if (!machine) return {"引导解锁汉堡店", RestaurantText(highestLevel)};
    return {PictureOf(machine->ID), MachineText(*machine, highestLevel)};
}

}  // namespace brisolet
