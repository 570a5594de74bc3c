// Restaurant levels: reaching one, aiming at its machines, and having the bot play it.

#include "drive/level_commands.h"

#include <nlohmann/json.hpp>

#include "data/player_data_manager.h"
#include "data/tables.h"
#include "drive/bot/bot.h"
#include "drive/target.h"
#include "drive/window_sample.h"
#include "level/game_level.h"
#include "shell/scene_helper.h"

namespace brisolet::drive {
namespace {

constexpr double kUsualTapsPerSecond = 3;

/// The id that the player's progress has come up to.
int ReachOf(const LevelSetup& level) {
    if (level.Type == ESceneType::INGAME) return level.ID;
    int reach = 0;
    // A level of another type has no place on the map, so it gets the id after the highest of its
    // region: with ids up to 140 the reach is 141, and the region's levels all lie before it. A
    // region without map levels gives 0.
    for (const LevelSetup& row : LevelSetupManager::Instance().GetAllItem()) {
        if (row.Type == ESceneType::INGAME && row.RegionId == level.RegionId) reach = std::max(reach, row.ID + 1);
    }
    return reach;
}

// Rewrites the player's progress from the level table. Ids are grouped by kIdsPerLevel, and one
// group is one map point with its sub-levels.
void PassLevelsBefore(int reach) {
    auto& user = Player().UserAttrib();
    // Old records are wiped first, so the outcome depends on `reach` and not on what was played or
    // prepared earlier.
    Player().PveRecords() = {};
    user.Level = 0;
    // Integer division rounds down to the group's first id: with ten ids to a group, 57 gives 50.
    user.MapPoint = reach / kIdsPerLevel * kIdsPerLevel;
    for (const LevelSetup& row : LevelSetupManager::Instance().GetAllItem()) {
        if (row.Type != ESceneType::INGAME || row.ID > reach) continue;
        // Stands before the skip below, so chests also open for the reached level and for rows
        // that get no record. A chest that already has a level keeps it.
        if (row.ChestId > 0 && Player().GetChapterChestLv(row.ChestId) == 0) Player().SetChapterChestLv(row.ChestId, 1);
        // Earlier groups count only through rows that name a sub-level, the reached group through
        // each of its rows. With ten ids to a group and a reach of 57, rows 50 to 56 pass, but 43
        // only if its Sublevel is filled.
        const bool isOnTheWay = !row.Sublevel.empty() || row.ID / kIdsPerLevel == reach / kIdsPerLevel;
        if (row.ID == reach || !isOnTheWay) continue;
        Player().PveRecords().List[row.ID] = {row.ID, {1}};
        user.Level = std::max(user.Level, row.ID);
    }
}

// Sets each machine of the region to the level that `upgrades` calls for, which can also lower it.
void SetUpgrades(int regionId, int passedLevels, EUpgrades upgrades) {
    const auto& rows = RegionUpgradeBaseManager::Instance();
    for (const RegionMachineBase& machine : RegionMachineBaseManager::Instance().GetAllItem()) {
        // A machine without a row for level 0, or one whose level is negative for this player, is
        // left as it is.
        if (machine.Region != regionId || !rows.GetItem(machine.ID, 0) || Player().GetMachineUpgradeLv(machine.ID) < 0)
            continue;
        int lv = 0;
        // Climbs while a next row exists, so `lv` always has a row and the lookup below can't be
        // null; None stops at 0. The row of a level tells when to upgrade from it. With RecomLevel
        // 2, 5 and 9 at levels 0, 1 and 2, and six levels passed, Advised climbs past 2 and 5,
        // stops at 9 and sets level 2.
        for (; upgrades != EUpgrades::None && rows.GetItem(machine.ID, lv + 1); ++lv) {
            const int advisedAt = rows.GetItem(machine.ID, lv)->RecomLevel;
            if (upgrades == EUpgrades::Advised && (advisedAt < 1 || advisedAt > passedLevels)) break;
        }
        Player().SetMachineUpgradeLv(machine.ID, lv);
    }
}

EUpgrades ReadUpgrades(Arguments& arguments) {
    const std::string word = arguments.IsEmpty() ? "advised" : arguments.Word();
    if (word == "advised") return EUpgrades::Advised;
    if (word == "none") return EUpgrades::None;
    if (word == "all") return EUpgrades::All;
    throw CommandError("upgrades are advised, none or all, not " + word);
}

void Prepare(Session& session, Arguments& arguments, Json&) {
    // Read in its own statement, since the order of reads within one call isn't fixed and the id
    // comes first on the line.
    const int levelId = arguments.Integer();
    PrepareLevel(session, levelId, ReadUpgrades(arguments));
}

void PlayLevel(Session& session, Arguments& arguments, Json& answer) {
    // Taps are taken before seconds, so a lone number is the tap rate; to give seconds, a script
    // has to give both.
    const double tapsPerSecond = arguments.NumberOr(kUsualTapsPerSecond);
    const PlayResult result = Play(session, tapsPerSecond, arguments.NumberOr(0));
    answer["won"] = result.Won;
    answer["value"] = result.Value;
    answer["target"] = result.Target;
    answer["taps"] = result.Taps;
    answer["seconds"] = std::round(result.Seconds * 100) / 100;
    const GameLevel& level = *GameLevel::Instance;
    answer["dishes"] = level.mTotalDishs;
    answer["likes"] = level.mTotalLikes;
    answer["gold"] = level.mTotalSaleGold;
    answer["combo"] = level.mTotalComboGold;
    answer["served"] = level.mTotalServCustomer;
    answer["customers"] = level.mCustomerTotalNumber;
    answer["burnt"] = level.mHaveBurntAnything;
}

Target ReadMachine(Arguments& arguments) {
    const int id = arguments.Integer();
    const int copy = arguments.Integer();
    // The lambda copies both numbers and asks the level anew each time. A `wait` can therefore
    // name a machine before there is a level, and gets null until the machine exists.
    return {fmt::format("machine {} {}", id, copy), [=]() -> Object* {
                const Machine* machine = GameLevel::Instance ? GameLevel::Instance->GetMachineCopy(id, copy) : nullptr;
                return machine ? &machine->GetObject() : nullptr;
            }};
}

void Quiet(Session& session, Arguments&, Json&) {
    FinishStartUp(session);
    // The IDs of both guide tables' steps go into the player's lists, as if the player had been
    // through them.
    for (const auto& step : LevelGuideBaseManager::Instance().GetAllItem())
        FindOrAdd(Player().LevelGuides().List, {step.ID});
    for (const auto& step : NewGuideBaseManager::Instance().GetAllItem()) FindOrAdd(Player().Guides().List, {step.ID});
    SceneHelper::NewLogin = false;
}

const Command kQuiet("quiet", Quiet);
const Command kPrepare("prepare ID [advised|none|all]", Prepare);
const Command kPlay("play [TAPS] [SECONDS]", PlayLevel);
const TargetKind kMachine("machine", ReadMachine);

}  // namespace

void PrepareLevel(Session& session, int levelId, EUpgrades upgrades) {
    FinishStartUp(session);
    const LevelSetup* level = LevelSetupManager::Instance().GetItem(levelId);
    // A level whose region has no row is refused like an unknown one, before the player's progress
    // is touched.
    const RegionBase* region = level ? RegionBaseManager::Instance().GetItem(level->RegionId) : nullptr;
    if (!region) throw CommandError(fmt::format("there is no level {}", levelId));
    PassLevelsBefore(ReachOf(*level));
    SceneHelper::mChapterBase = ChapterBaseManager::Instance().GetItem(level->Chapter);
    SceneHelper::LevelFailCount = 0;
    // While an event level is the current scene, it answers for the machines' levels.
    const LevelSetup* current = std::exchange(SceneHelper::CurrentScene, nullptr);
    // Has to follow PassLevelsBefore, which rewrites the records, so that the count of passed
    // levels belongs to the new progress.
    SetUpgrades(region->ID, Player().ComputerLastLevelCount(region->Chapter), upgrades);
    // Put back, so that a scene in play still finds its own level here.
    SceneHelper::CurrentScene = current;
}

}  // namespace brisolet::drive
