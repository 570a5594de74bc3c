/*
 * Sends the analytics for entering, winning and losing the current level. Level and chapter are
 * read from `SceneHelper` at the moment of the call, so it has to point at the level being played
 * each time. A mission is begun on entry and completed or failed under the same name, such as
 * `level_10010`. The win report also reads the payout and the player's belongings, so it must come
 * after these are updated.
 */
#include "level/level_reports.h"

#include "data/consts.h"
#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/settings.h"
#include "engine/ports/analytics.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"

namespace brisolet {
namespace {

constexpr int kFirstLevel = 10010;
// Maps level ids to keys in the settings, which are looked up when the event is sent.
constexpr std::pair<int, std::string_view> kAttributionTokens[] = {
    {10020, "attribution.level_token_first"},
    {10050, "attribution.level_token_second"},
    {10110, "attribution.level_token_third"},
};

int LevelId() {
    return SceneHelper::CurrentScene->ID;
}

std::string MissionName() {
    return fmt::format("level_{}", LevelId());
}

// Each event goes out twice with the same fields, the second time with the level id passed along.
void TrackForLevelAndChapter(std::string_view event) {
    const ReportFields fields{{"LevelId", LevelId()}};
    MainScript::SendTrackCustomKVEvent(event, fields);
    MainScript::SendTrackCustomKVEventWithLevelId(LevelId(), event, fields);
}

ReportFields AboutLevel(std::initializer_list<ReportField> more = {}) {
    const ChapterBase& chapter = *SceneHelper::mChapterBase;
    ReportFields fields{{"chapter_id", chapter.ID},
                        {"chapter_name", chapter.Name},
                        {"level_id", LevelId()},
                        {"level_name", SceneHelper::CurrentScene->Name}};
    fields.insert(fields.end(), more);
    return fields;
}

ReportFields Belongings() {
    ReportFields fields{{"LevelId", LevelId()}, {"Diamond", PlayerDataHelper::Gem}};
    // Each row of the item table gets a field, whatever the player owns, named like `Item7` for id
    // 7.
    for (const ItemBase& item : ItemBaseManager::Instance().GetAllItem()) {
        fields.emplace_back(fmt::format("Item{}", item.ID), Player().BackPack().FindItemCountWaitBase(item.ID));
    }
    return fields;
}

}  // namespace

void ReportLevelEntered() {
    if (Consts::CheatMode) return;
    TrackForLevelAndChapter("LevelEnter");
    Report("gameplay", "level_enter", AboutLevel());
    Port<MainAnalytics>::Get().BeginMission(MissionName());
    if (LevelId() == kFirstLevel && MainScript::mNeedCheckFirst_3min_click) Report("login", "enter_game");
    // This leaves before the attribution events, so a report that doesn't depend on the version
    // has to stand above it.
    if (Consts::GLOBAL_VERSION <= 0) return;
    for (const auto& [levelId, setting] : kAttributionTokens) {
        if (levelId == LevelId()) Port<Attribution>::Get().SendEvent(Settings::Text(setting));
    }
}

void ReportLevelWon(int playedSeconds) {
    if (Consts::CheatMode) return;
    TrackForLevelAndChapter("WinLevel");
    Report("gameplay", "level_win", AboutLevel({{"level_played_time", playedSeconds}}));
    Port<MainAnalytics>::Get().CompleteMission(MissionName());
    Track("DiamondItemNum", Belongings());
    // `WinLevelGold` is 1 when nothing was earned, as `PayOut` never stores 0.
    Report("quest", "level_finish_reward", AboutLevel({{"level_reward", SceneHelper::WinLevelGold}}));
}

void ReportLevelLost(int playedSeconds) {
    if (Consts::CheatMode) return;
    TrackForLevelAndChapter("LoseLevel");
    Report("gameplay", "level_failed", AboutLevel({{"level_played_time", playedSeconds}}));
    Port<MainAnalytics>::Get().FailMission(MissionName(), "");
}

}  // namespace brisolet
