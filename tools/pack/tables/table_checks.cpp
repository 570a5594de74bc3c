#include <algorithm>
#include <set>

#include "data/tables.h"
#include "engine/core/strings.h"
#include "pack/tables/tables.h"

namespace brisolet::pack {
namespace {

constexpr size_t kDishesPerOrder = 3;

void CheckLevels(Tables& tables, Problems& problems) {
    for (const auto& row : tables.Rows<LevelSetup>()) {
        const LevelSetup& level = row.Value;
        // A maximum of 0 leaves the bound to the level's own defaults.
        const auto checkRange = [&](std::string_view name, int min, int max) {
            if (max > 0 && min > max) problems.Error(row.Where, "Min{0} is above Max{0}", name);
        };
        checkRange("Density", level.MinDensity, level.MaxDensity);
        checkRange("Spawn", level.MinSpawn, level.MaxSpawn);
        checkRange("Wait", level.MinWait, level.MaxWait);
        if (level.Order.size() % kDishesPerOrder != 0)
            problems.Error(row.Where, "Order needs three entries a customer");
        if (level.MachineLvs.size() % 2 != 0) problems.Error(row.Where, "MachineLvs needs a level for each machine");
    }
}

void CheckRegions(Tables& tables, Problems& problems) {
    for (const auto& [region, where] : tables.Rows<RegionBase>()) {
        if (region.ExchangeRate < 1) problems.Error(where, "ExchangeRate must be 1 or more");
    }
}

void CheckMachinesHaveALevel(Tables& tables, Problems& problems) {
    std::set<int> described;
    for (const auto& [upgrade, where] : tables.Rows<RegionUpgradeBase>()) {
        if (upgrade.Lv == 0) described.insert(upgrade.ID);
    }
    for (const auto& [machine, where] : tables.Rows<RegionMachineBase>()) {
        if (!described.contains(machine.ID)) problems.Error(where, "RegionUpgradeBase lacks this machine's Lv 0");
    }
}

void CheckRewards(Tables& tables, Problems& problems) {
    const auto isNumber = [](const std::string& text) { return ParseNumber(text).has_value(); };
    for (const auto& [reward, where] : tables.Rows<RewardBase>()) {
        if (reward.Items.size() % 2 != 0 || !std::ranges::all_of(reward.Items, isNumber)) {
            problems.Error(where, "Items must be pairs of an item id and a count");
        }
    }
}

void CheckDailyTasks(Tables& tables, Problems& problems) {
    for (const auto& [task, where] : tables.Rows<TaskDaily>()) {
        if (task.MinCount > task.MaxCount) problems.Error(where, "MinCount is above MaxCount");
    }
}

void CheckSettings(Tables& tables, Problems& problems) {
    for (const auto& [settings, where] : tables.Rows<DefaultSettingBase>()) {
        const auto& range = settings.FreeDiamond;
        if (range.size() >= 2 && range[0] > range[1])
            problems.Error(where, "FreeDiamond's minimum is above its maximum");
    }
}

}  // namespace

void CheckTables(Tables& tables, Problems& problems) {
    CheckLevels(tables, problems);
    CheckRegions(tables, problems);
    CheckMachinesHaveALevel(tables, problems);
    CheckRewards(tables, problems);
    CheckDailyTasks(tables, problems);
    CheckSettings(tables, problems);
}

}  // namespace brisolet::pack
