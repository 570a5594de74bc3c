/*
 * Checks the map points of the level table against each other's rules and logs each breach with
 * the point's id, changing no row. CheckLevelSetup picks the playable points and passes them to
 * three independent checks. The table must be loaded first, since CheckOneKey also looks the
 * sub-levels up in it.
 */
#include "data/consts.h"
#include "data/tables.h"
#include "engine/core/log.h"

namespace brisolet {
namespace {

constexpr size_t kSublevels = 3;

void Complain(const LevelSetup& point, std::string_view text) {
    Log::Error("{}{}", text, point.ID);
}

// Needs a non-empty Sublevel, as ids[0] is read whatever the size. Point 20130 fits with
// sub-levels 20130, 20131, 20132 and PreLevel 20120, one level or ten ids earlier.
void CheckIds(const LevelSetup& point) {
    const auto& ids = point.Sublevel;
    if (ids.size() != kSublevels) Complain(point, "levelSetup.Sublevel.Length != 3 same ：");
    if (point.ID != ids[0]) Complain(point, "levelSetup.ID != levelSetup.Sublevel[0] same ：");
    if (ids.size() >= kSublevels) {
        if (ids[0] == ids[1] || ids[0] == ids[2] || ids[1] == ids[2]) Complain(point, "levelSetup.Sublevel[0] same ：");
        if (ids[1] != ids[0] + 1 || ids[2] != ids[0] + 2) {
            Complain(point, "levelSetup.Sublevel[0] + 1 != levelSetup.Sublevel[1] ：");
        }
    }
    if (point.PreLevel > 0 && point.PreLevel + kIdsPerLevel != point.ID) {
        Complain(point, "levelSetup.PreLevel + 1 != levelSetup.ID ：");
    }
}

void CheckRanges(const LevelSetup& point) {
    const auto check = [&](std::string_view name, int value, int min, int max) {
        // Zero or less counts as unset and passes. For MinSpawn, 999 is reported while 1000 and
        // 10000 are accepted.
        if (value > 0 && (value < min || value > max)) Complain(point, fmt::format("levelSetup.{} > {} ：", name, max));
    };
    check("Timer", point.Timer, 1, 300);
    check("MinDensity", point.MinDensity, 1000, 3000);
    check("MaxDensity", point.MaxDensity, 1000, 3000);
    check("MinSpawn", point.MinSpawn, 1000, 10'000);
    check("MaxSpawn", point.MaxSpawn, 1000, 10'000);
    check("MinWait", point.MinWait, 10'000, 600'000);
    check("MaxWait", point.MaxWait, 10'000, 600'000);
    check("FirstSpawn", point.FirstSpawn, 1000, 600'000);
}

void CheckOneKey(const LevelSetup& point) {
    bool haveKey = point.Recommendation > 0;
    // Starts at 1 because Sublevel[0] should be the point itself, whose key is already counted. A
    // sub-level without a row counts as keyless.
    for (size_t i = 1; i < std::min(point.Sublevel.size(), kSublevels); ++i) {
        const LevelSetup* level = LevelSetupManager::Instance().GetItem(point.Sublevel[i]);
        if (!level || level->Recommendation <= 0) continue;
        if (haveKey) Complain(point, "levelSetup1.Recommendation > 0 ：");
        haveKey = true;
    }
    if (!haveKey) Complain(point, "!haveCard ：");
}

}  // namespace

void Consts::CheckLevelSetup() {
    for (const LevelSetup& point : LevelSetupManager::Instance().GetAllItem()) {
        if (point.Type != ESceneType::INGAME || point.Sublevel.empty()) continue;
        CheckIds(point);
        CheckRanges(point);
        CheckOneKey(point);
    }
    Log::Info("Check levelsetup Pass");
}

}  // namespace brisolet
