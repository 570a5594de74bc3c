/*
 * Works out the level of a machine from its stored entry, the level that unlocks it and the
 * machine it is linked to, and tells what is left to upgrade in a region. GetMachineUpgradeLv is
 * more than a read: it makes, unlocks, locks and aligns entries on the way, and leaves saving to
 * others. The region queries go through it, so merely asking them can unlock machines and fill the
 * SceneHelper lists of new ones.
 */
#include <algorithm>

#include "data/consts.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/log.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"

namespace brisolet {
namespace {

constexpr int kLastFreeUpgradeMachine = 1024;
constexpr int kFreeUpgradesPerDay = 3;

// Null past the last level, which is how callers notice that nothing is left to buy. The row of
// level 0 also tells whether a machine is linked.
const RegionUpgradeBase* UpgradeRow(int machineId, int lv) {
    return RegionUpgradeBaseManager::Instance().GetItem(machineId, lv);
}

/// A linked machine is never upgraded by itself.
bool IsLinked(int machineId) {
    const RegionUpgradeBase* base = UpgradeRow(machineId, 0);
    return base && base->UpgradeGold == 0;
}

/// The entry of the machine whose level a linked machine takes, if it has one.
const UpgradeInfo* LeaderOf(int machineId) {
    if (!IsLinked(machineId)) return nullptr;
    // IsLinked has found the row of level 0, so it isn't null here.
    const auto& links = UpgradeRow(machineId, 0)->LvUpLink;
    // Also null while the leader has no entry yet.
    return links.empty() ? nullptr : Player().GetMachineUpgradeInfo(links.front());
}

/// It takes the level, and then the chest that the level after it lies behind.
bool IsUnlockedBy(int levelId) {
    // The chest is named by the row of the following level. If there is no such row, the machine
    // stays locked.
    const LevelSetup* next = LevelSetupManager::Instance().GetItem(levelId + kIdsPerLevel);
    return next && Player().CheckLevelFinished(levelId) && Player().GetChapterChestLv(next->ChestId) > 0;
}

// The list alternates machine and level: {1001, 3, 1002, 5} gives 5 for machine 1002. A machine
// that isn't named is locked in the event, and an odd last number is ignored.
int ForcedLevel(const LevelSetup& eventLevel, int machineId) {
    const auto& pairs = eventLevel.MachineLvs;
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs[i] == machineId) return pairs[i + 1];
    }
    return PlayerDataManager::kMachineLocked;
}

// A linked machine starts at its leader's level, any other at 0. The level is copied before the
// new entry goes into the list that the leader's entry is also in.
int Unlock(int machineId) {
    const UpgradeInfo* leader = LeaderOf(machineId);
    const int lv = leader ? leader->LV : 0;
    Player().SetMachineUpgradeLv(machineId, lv);
    SceneHelper::NewOpenMachine.push_back(machineId);
    SceneHelper::NewOpenMachineUpgrade.push_back(machineId);
    return lv;
}

/// The current rows of the region's unlocked machines that have a level left to buy.
std::vector<const RegionUpgradeBase*> OpenUpgrades(int regionId) {
    std::vector<const RegionUpgradeBase*> rows;
    for (const RegionMachineBase& machine : RegionMachineBaseManager::Instance().GetAllItem()) {
        if (machine.Region != regionId) continue;
        const int lv = Player().GetMachineUpgradeLv(machine.ID);
        // Skips locked machines and those whose current level is the last.
        if (lv < 0 || !UpgradeRow(machine.ID, lv + 1)) continue;
        if (const RegionUpgradeBase* row = UpgradeRow(machine.ID, lv)) rows.push_back(row);
    }
    return rows;
}

}  // namespace

// The level to play with, or kMachineLocked. In an event scene the scene alone decides, and the
// stored entries are neither read nor changed.
int PlayerDataManager::GetMachineUpgradeLv(int machineId) {
    const LevelSetup* scene = SceneHelper::CurrentScene;
    if (scene && scene->Type == ESceneType::INGAME_HUODONG) return ForcedLevel(*scene, machineId);

    const RegionMachineBase* machine = RegionMachineBaseManager::Instance().GetItem(machineId);
    if (!machine) Log::Error("could not find MachineBase MachineId={}", machineId);
    if (!UpgradeRow(machineId, 0)) Log::Error("could not find upgradeBase MachineId={}", machineId);

    UpgradeInfo* stored = GetMachineUpgradeInfo(machineId);
    // Without a table row there is no unlock rule to apply, so the stored level stands.
    if (!machine) return stored ? stored->LV : kMachineLocked;
    if (machine->UnlockLevel > 0) {
        if (!IsUnlockedBy(machine->UnlockLevel)) {
            // The entry is locked again if its condition no longer holds. The old level is lost:
            // the next unlock starts from 0 or from the leader's level.
            if (stored) stored->LV = kMachineLocked;
            return kMachineLocked;
        }
        if (!stored || stored->LV < 0) return Unlock(machineId);
    } else if (!stored) {
        // A machine without an unlock level is open from the start, and gets its entry when first
        // asked about.
        SetMachineUpgradeLv(machineId, 0);
        return 0;
    }
    // Copied on each call, since raising the leader doesn't touch the entries linked to it.
    if (const UpgradeInfo* leader = LeaderOf(machineId)) stored->LV = leader->LV;
    return stored->LV;
}

void PlayerDataManager::SetMachineUpgradeLv(int machineId, int lv) {
    FindOrAdd(Upgrades().List, {.ID = machineId, .ISNEW = true}).LV = lv;
}

UpgradeInfo* PlayerDataManager::GetMachineUpgradeInfo(int machineId) {
    return FindById(Upgrades().List, machineId);
}

// One machine that is locked or has a further level makes it false. Linked machines are left out
// because they follow their leader. A region without machines counts as full.
bool PlayerDataManager::CheckRegionUpgradeFullStar(int regionId) {
    for (const RegionMachineBase& machine : RegionMachineBaseManager::Instance().GetAllItem()) {
        if (machine.Region != regionId || IsLinked(machine.ID)) continue;
        const int lv = GetMachineUpgradeLv(machine.ID);
        if (lv < 0 || UpgradeRow(machine.ID, lv + 1)) return false;
    }
    return true;
}

int PlayerDataManager::GetRegionUpgradeFullStarCount(int lastChapterId) {
    int count = 0;
    for (const RegionBase& region : RegionBaseManager::Instance().GetAllItem()) {
        if (region.Chapter <= lastChapterId && CheckRegionUpgradeFullStar(region.ID)) ++count;
    }
    return count;
}

// The lowest recommended level among the open upgrades: rows with 4, 0 and 2 give 2, as 0 means no
// recommendation. kNoAdvisedLevel is the start of the minimum, so it has to be above every real
// level.
int PlayerDataManager::ComputerRegionUpgradeTuiJian(int regionId) {
    int advised = kNoAdvisedLevel;
    for (const RegionUpgradeBase* row : OpenUpgrades(regionId)) {
        if (row->RecomLevel > 0) advised = std::min(advised, row->RecomLevel);
    }
    return advised;
}

// Only the step away from level 0 qualifies, and only while VideoCount4 is 0, 1 or 2.
bool PlayerDataManager::MayUpgradeForVideo(const RegionUpgradeBase& step) {
    return step.ID <= kLastFreeUpgradeMachine && step.SaleGold > 0 && step.Lv == 0 &&
           UserAttrib().VideoCount4 < kFreeUpgradesPerDay && MainScript::PlayVideoIsReady() &&
           MainScript::mVideoType == 0;
}

bool PlayerDataManager::isHaveFreeUpgrade(int regionId, int recomLevel) {
    // Asked first, so that without a video the machines are not looked at, and none is unlocked here.
    if (Consts::GLOBAL_VERSION == 0 || !MainScript::PlayVideoIsReady() || MainScript::mVideoType != 0) return false;
    const auto qualifies = [&](const auto* step) {
        return step->RecomLevel == recomLevel && MayUpgradeForVideo(*step);
    };
    return std::ranges::any_of(OpenUpgrades(regionId), qualifies);
}

}  // namespace brisolet
