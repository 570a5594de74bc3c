/*
 * Checks the rows of all tables against each other once they have been read. The first checks look
 * at values within a row or a small group of rows, the next look up ids through Ids, and the last
 * plays through the chests. Each check reports at the place of the offending row and goes on, so
 * one bad row doesn't hide others. None of them changes the rows.
 */
#include <algorithm>
#include <map>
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
            // A minimum of 5 is an error with a maximum of 3, but passes with a maximum of 0.
            if (max > 0 && min > max) problems.Error(row.Where, "Min{0} is above Max{0}", name);
        };
        checkRange("Density", level.MinDensity, level.MaxDensity);
        checkRange("Spawn", level.MinSpawn, level.MaxSpawn);
        checkRange("Wait", level.MinWait, level.MaxWait);
        // Only the count is checked here: 6 entries pass as two customers, 7 don't, and an empty
        // order passes. CheckKitchenReferences looks at the ids themselves.
        if (level.Order.size() % kDishesPerOrder != 0)
            problems.Error(row.Where, "Order needs three entries a customer");
        // The list must be of even length; an empty one passes.
        if (level.MachineLvs.size() % 2 != 0) problems.Error(row.Where, "MachineLvs needs a level for each machine");
    }
}

void CheckRegions(Tables& tables, Problems& problems) {
    for (const auto& [region, where] : tables.Rows<RegionBase>()) {
        if (region.ExchangeRate < 1) problems.Error(where, "ExchangeRate must be 1 or more");
    }
}

void CheckMachinesHaveALevel(Tables& tables, Problems& problems) {
    // The ids are gathered before any machine is looked at, so the order of the upgrade rows
    // doesn't matter.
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
        // "5", "10" passes as one pair. A single "5" fails for its odd length, and an empty list
        // passes. Whether the item ids exist isn't checked here.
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
        // A list with fewer than two entries has no range to compare and passes.
        if (range.size() >= 2 && range[0] > range[1])
            problems.Error(where, "FreeDiamond's minimum is above its maximum");
    }
}

/// The ids of one table, against which other rows' columns are checked. 0 points at nothing.
class Ids {
public:
    // Copies the ids at once, so the table must be filled before this is built. The table's name
    // is only viewed and the problems only referred to, so both must outlive this object; the
    // callers pass literals.
    template <class Row>
    Ids(Tables& tables, Problems& problems, std::string_view table, int Row::*id) : mProblems(problems), mTable(table) {
        for (const auto& row : tables.Rows<Row>()) mIds.insert(row.Value.*id);
    }

    void Require(const Place& where, std::string_view column, int id) const {
        // Other ids must be in the table, negative ones too.
        if (id != 0 && !mIds.contains(id)) mProblems.Error(where, "{} names {}, which {} lacks", column, id, mTable);
    }
    void Require(const Place& where, std::string_view column, const std::string& id) const {
        // Text that doesn't parse as a number is looked up as -1, so it is reported unless the
        // table has that id. The message then shows -1 and not the text.
        Require(where, column, ParseNumber(id).value_or(-1));
    }
    template <class Id>
    void Require(const Place& where, std::string_view column, const std::vector<Id>& ids) const {
        // Each entry goes to the overload for a number or for text, so a list with two unknown ids
        // gives two problems, and entries of 0 are skipped.
        for (const Id& id : ids) Require(where, column, id);
    }

private:
    Problems& mProblems;
    std::string_view mTable;
    std::set<int> mIds;
};

void CheckKitchenReferences(Tables& tables, Problems& problems) {
    // Each set of ids is built once here and then serves all the rows below.
    const Ids machines(tables, problems, "RegionMachineBase", &RegionMachineBase::ID);
    const Ids levels(tables, problems, "LevelSetup", &LevelSetup::ID);
    const Ids dishes(tables, problems, "RegionAliasBase", &RegionAliasBase::ID);
    for (const auto& [machine, where] : tables.Rows<RegionMachineBase>()) {
        machines.Require(where, "NextId", machine.NextId);
        machines.Require(where, "CookingFood", machine.CookingFood);
        machines.Require(where, "FryMachineList", machine.FryMachineList);
        levels.Require(where, "UnlockLevel", machine.UnlockLevel);
    }
    for (const auto& [step, where] : tables.Rows<RegionUpgradeBase>())
        machines.Require(where, "LvUpLink", step.LvUpLink);
    for (const auto& [dish, where] : tables.Rows<RegionAliasBase>())
        machines.Require(where, "FoodAlias", dish.FoodAlias);
    // An Order may use 0 in a place, since Require skips it, and the entry still counts toward the
    // groups of three in CheckLevels.
    for (const auto& [level, where] : tables.Rows<LevelSetup>()) dishes.Require(where, "Order", level.Order);
}

void CheckMapReferences(Tables& tables, Problems& problems) {
    const Ids levels(tables, problems, "LevelSetup", &LevelSetup::ID);
    const Ids regions(tables, problems, "RegionBase", &RegionBase::ID);
    const Ids chests(tables, problems, "ChapterChestBase", &ChapterChestBase::ID);
    for (const auto& [level, where] : tables.Rows<LevelSetup>()) {
        // Levels may point at other levels in any order of rows, because the ids were all
        // collected beforehand.
        levels.Require(where, "Sublevel", level.Sublevel);
        levels.Require(where, "PreLevel", level.PreLevel);
        regions.Require(where, "RegionId", level.RegionId);
        chests.Require(where, "ChestId", level.ChestId);
    }
    for (const auto& [chest, where] : tables.Rows<ChapterChestBase>()) {
        levels.Require(where, "UnlockLevel", chest.UnlockLevel);
        levels.Require(where, "PreLevel", chest.PreLevel);
        regions.Require(where, "ReginId", chest.ReginId);
    }
    for (const auto& [chapter, where] : tables.Rows<ChapterBase>()) {
        levels.Require(where, "LevelId", chapter.LevelId);
        chests.Require(where, "LastChestId", chapter.LastChestId);
    }
    for (const auto& [event, where] : tables.Rows<HuoDongBase>()) {
        levels.Require(where, "Scene", event.Scene);
        chests.Require(where, "LevelChest", event.LevelChest);
        chests.Require(where, "FinishChest", event.FinishChest);
    }
}

void CheckRewardReferences(Tables& tables, Problems& problems) {
    const Ids rewards(tables, problems, "RewardBase", &RewardBase::RewardID);
    // The row type and the column type both follow from the member pointer, so one lambda serves
    // all the tables. Require must have an overload for each column's type.
    const auto check = [&]<class Row, class Column>(std::string_view name, Column Row::*column) {
        for (const auto& row : tables.Rows<Row>()) rewards.Require(row.Where, name, row.Value.*column);
    };
    check("ClearReward", &LevelSetup::ClearReward);
    check("Reward", &ChapterChestBase::Reward);
    check("Reward", &ChouJiangBase::Reward);
    check("Reward", &DailyBase::Reward);
    check("Reward", &HuoDongBase::Reward);
    check("Reward", &OnlineBase::Reward);
    check("Reward", &TaskAchievement::Reward);
    check("RewardList", &TaskDaily::RewardList);
}

/// Plays each chapter on paper: a chest opens once the points that open chests reveal hold enough keys.
void CheckChestsCanBeReached(Tables& tables, Problems& problems) {
    // Looking up a missing key in these maps adds it with 0, so a chest without any points behind
    // it adds no keys, and a region without a row falls in chapter 0.
    std::map<int, int> chapterOfRegion, keysBehindChest, keysInChapter;
    for (const auto& row : tables.Rows<RegionBase>()) chapterOfRegion[row.Value.ID] = row.Value.Chapter;
    // The comparison adds 1 for a level whose Recommendation is above 0 and nothing for the rest.
    for (const auto& row : tables.Rows<LevelSetup>())
        keysBehindChest[row.Value.ChestId] += row.Value.Recommendation > 0;

    // This is a copy, so sorting it leaves the rows in the tables as they were read.
    auto chests = tables.Rows<ChapterChestBase>();
    // The chest that needs the fewest keys comes first: if it can't be opened, no other chest left
    // in its chapter can. Equal needs keep the order of the rows.
    std::ranges::stable_sort(chests, {}, [](const auto& row) { return row.Value.Recommendation; });
    for (const auto& [chest, where] : chests) {
        int& keys = keysInChapter[chapterOfRegion[chest.ReginId]];
        // If the first chest needs 0 keys and reveals 2, a second one that needs 2 passes. Had the
        // first revealed only 1, the second would be reported as needing 2 with 1 before it.
        if (keys < chest.Recommendation) {
            problems.Error(where, "this chest needs {} keys, but only {} lie before it", chest.Recommendation, keys);
        }
        // The keys are added even after an error, so later chests are judged as if this one had
        // opened.
        keys += keysBehindChest[chest.ID];
    }
}

}  // namespace

// Needs the rows of all tables to be in place, since many checks look from one table into another.
// The tables can't be const, because Rows adds an empty list for a type it hasn't met.
void CheckTables(Tables& tables, Problems& problems) {
    CheckLevels(tables, problems);
    CheckRegions(tables, problems);
    CheckMachinesHaveALevel(tables, problems);
    CheckRewards(tables, problems);
    CheckDailyTasks(tables, problems);
    CheckSettings(tables, problems);
    CheckKitchenReferences(tables, problems);
    CheckMapReferences(tables, problems);
    CheckRewardReferences(tables, problems);
    CheckChestsCanBeReached(tables, problems);
}

}  // namespace brisolet::pack
