/*
 * Prices and carries out one step of a machine's upgrade for the windows that sell it. For finds
 * the step at the machine's present level, ExchangeFor splits its gold price between gold and
 * diamonds, and Grant raises the levels. The caller charges the player between the two, as Grant
 * takes no payment itself.
 */
#include "store/upgrade/upgrade_offer.h"

#include "data/player_data_manager.h"
#include "data/tables.h"
#include "map/upgrade/upgrade_level.h"
#include "shell/reports.h"
#include "shell/scene_helper.h"
#include "shell/ui_helper.h"
#include "store/resources_wnd.h"

namespace brisolet {

int DiamondPriceOf(const RegionUpgradeBase& step) {
    return UIHelper::isUpgradeNeedZuan() ? std::max(step.UpgradeZuan, 0) : 0;
}

std::optional<UpgradeOffer> UpgradeOffer::For(int foodId) {
    const auto& steps = RegionUpgradeBaseManager::Instance();
    const RegionUpgradeBase* step = steps.GetItem(foodId, Player().GetMachineUpgradeLv(foodId));
    // A negative level means locked, and a missing row for the level above means that the highest
    // is reached.
    if (!step || step->Lv < 0 || !steps.GetItem(foodId, step->Lv + 1)) return std::nullopt;
    return UpgradeOffer(*step);
}

int UpgradeOffer::ExchangeRate() {
    const LevelSetup* scene = SceneHelper::CurrentScene;
    const RegionBase* region = scene ? RegionBaseManager::Instance().GetItem(scene->RegionId) : nullptr;
    // At least 1, even without a scene or a region row, because ExchangeFor divides by it.
    return region ? std::max(region->ExchangeRate, 1) : 1;
}

int UpgradeOffer::Gold() const {
    return mStep->UpgradeGold;
}

// With a rate of 10 and a price of 1000, 347 gold held gives 340 gold and 66 diamonds; 2000 held
// gives 1000 gold and none.
UpgradeOffer::Exchange UpgradeOffer::ExchangeFor(int goldHeld) const {
    const int rate = ExchangeRate();
    // The shop can be opened over the exchange, so the player may have come by more gold than the price.
    const int goldUsed = std::min(goldHeld / rate * rate, Gold());
    return {goldUsed, (Gold() - goldUsed) / rate};
}

void UpgradeOffer::Grant(int goldCounted) const {
    auto& scene = *UpgradeLevel::Instance;
    Player().SetMachineUpgradeLv(mStep->ID, mStep->Lv + 1);
    // Linked machines are set to this machine's new level, not raised by one from their own.
    for (const int linked : mStep->LvUpLink) Player().SetMachineUpgradeLv(linked, mStep->Lv + 1);
    Player().AddTaskType(ETaskType::GOLD_SPENT_ON_UPGRADES, goldCounted);
    // Asked after the levels are set, so that the step which completes the region is counted.
    if (scene.mRegionBase && Player().CheckRegionUpgradeFullStar(scene.mRegionBase->ID)) {
        Player().AddTaskType(ETaskType::REGIONS_FULLY_UPGRADED, 1);
    }
    // Saved last, so that the levels and the task counts are stored together.
    Player().Save();
    scene.ShowUpgrade(mStep->ID);
    ResourcesWnd::Refresh();
}

void UpgradeOffer::ReportUpgrade(int goldSpent, int diamondsSpent) const {
    const RegionMachineBase* machine = RegionMachineBaseManager::Instance().GetItem(mStep->ID);
    Track("UpgradeItem", {{"Money", goldSpent},
                          {"Diamond", diamondsSpent},
                          {"FoodId", mStep->ID},
                          {"LevelId", Player().UserAttrib().MapPoint},
                          {"LvBefore", mStep->Lv},
                          {"LvAfter", mStep->Lv + 1}});
    Report("item", "item_upgrade",
           WithPlace({{"item_id", mStep->ID},
                      {"item_name", machine ? machine->Name : ""},
                      {"item_level_before", mStep->Lv},
                      {"item_level_after", mStep->Lv + 1},
                      {"diamond_cost", diamondsSpent},
                      {"gold_cost", goldSpent}}));
}

}  // namespace brisolet
