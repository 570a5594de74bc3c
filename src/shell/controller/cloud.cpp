/*
 * Joins the player's progress to the platform's game services: sign-in, the cloud save,
 * leaderboards and achievements. AttachCloud hooks up the handlers through which the services
 * report back. When a new cloud save arrives with a higher level than the local one, the player is
 * asked whether to load it, and is warned before declining. Two shared fields guard uploads:
 * mServerPlayerDataLoaded holds them back until cloud values have arrived, and mServerLevel keeps
 * a lower level from replacing the save that was offered.
 */
#include "data/consts.h"
#include "data/player/save_helper.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/ports/analytics.h"
#include "engine/ports/game_services.h"
#include "map/city/city_level.h"
#include "shell/dialogs/message_wnd.h"
#include "shell/dialogs/yes_no_wnd.h"
#include "shell/loading/loading_helper.h"
#include "shell/login/login_wnd.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"
#include "shell/settings/game_setting_wnd.h"

namespace brisolet {
namespace {

struct CloudLeaderboardIds {
    static constexpr std::string_view level = "level";
    static constexpr std::string_view starlevel = "starlevel";
};

struct CloudSaveVariables {
    static constexpr std::string_view PlayerData = "PlayerData";
};

struct CloudAchievementIds {
    static std::optional<std::string> Of(int id) {
        // Ids run from 1 to 28 without 26; 5 becomes "chengjiu_5_1".
        if (id < 1 || id > 28 || id == 26) return std::nullopt;
        return fmt::format("chengjiu_{}_1", id);
    }
};

GameServices& Services() {
    return Port<GameServices>::Get();
}

/// Counted through the chapters: 110 levels in the first, 120 in each later one.
int CumulativeLevel(int levelId) {
    const int chapter = ChapterOf(levelId);
    // Chapter 3, level 5 gives 5 + 110 + 120 = 235.
    return LevelNumberOf(levelId) + (chapter >= 2 ? 110 + 120 * (chapter - 2) : 0);
}

// Runs when the player accepts the cloud save. The text is read from the services again at that
// moment, and if Load refuses it, nothing is saved and the game stays where it is. Otherwise the
// loaded data is saved locally and the game returns to the login.
void TakeCloudCopy() {
    Window<YesNoWnd>::Close();
    if (!Player().Load(Services().CloudText(CloudSaveVariables::PlayerData))) return;
    Player().Save(false);
    LoadingHelper::ReturnToLogin();
}

void WarnBeforeDeclining(int levelId) {
    const auto box = Window<MessageWnd>::Open();
    box->SetMessage(Localize("警告"),
                    Localize("不载入(第{0}章.第{1}关)的进度会导致此进度丢失！确定不再需要此进度了吗？",
                             ChapterOf(levelId), LevelNumberOf(levelId)),
                    EMessageStyle::OK_CANCEL);
    // Confirming the warning is what closes the question behind it. No handler is set for
    // cancelling, so this code then leaves the question alone.
    box->ConfirmHandler = {box, Window<YesNoWnd>::Close};
}

}  // namespace

void MainScript::AttachCloud() {
    auto& services = Services();
    // The handlers are set before Initialize, or an answer that came during it would be missed.
    services.OnInitializeComplete = {Instance, CloudInitializeComplete};
    services.OnSignedInChanged = {Instance, CloudOnSignedInChanged};
    services.OnNewCloudValues = {Instance, CloudOnNewCloudValues};
    services.OnCloudLoadComplete = {Instance, CloudOnCloudLoadComplete};
    services.OnSignInFailed = {Instance, [] { Log::Info("CloudOnSignInFailed"); }};
    services.OnPlayerImageDownloaded = {Instance, [](const Image&) { Log::Info("CloudOnPlayerImageDownloaded"); }};
    services.OnCloudSaveComplete = {Instance, [](bool success) { Log::Info("CloudOnCloudSaveComplete {}", success); }};
    services.Initialize();
}

void MainScript::CloudCallSignIn() {
    Log::Info("CloudCallSignIn");
    Services().SignIn(true);
}

void MainScript::CloudCallSignOut() {
    Log::Info("CloudCallSignOut");
    Services().SignOut();
}

void MainScript::CloudCallLoad() {
    Log::Info("CloudCallLoad");
    Services().LoadCloud();
}

void MainScript::CloudCallAchievement() {
    Log::Info("CloudCallAchievement");
    Services().ShowAchievements();
}

void MainScript::CloudCallLeaderboard() {
    Log::Info("CloudCallLeaderboard");
    Services().ShowLeaderboards();
}

void MainScript::SavePlayerDataToServer(std::string_view saveText, int level) {
    // Before cloud values have arrived, an upload could overwrite progress that hasn't been
    // compared yet. After that, a level below the offered one is held back: with 50 in
    // mServerLevel, 49 isn't sent and 50 is.
    if (!mServerPlayerDataLoaded || level < mServerLevel) return;
    Log::Info("SavePlayerDataToServer");
    Services().SetCloudText(CloudSaveVariables::PlayerData, saveText);
    Services().SaveCloud();
}

void MainScript::SendHighScroe(int levelId) {
    constexpr int kAccountLevelLimit = 1000;
    Log::Info("SendHighScroe");
    if (Consts::CheatMode) return;
    const int level = CumulativeLevel(levelId);
    // Chapter 9, level 49 counts as 49 + 110 + 840 = 999 and still goes to analytics; level 50
    // doesn't. The leaderboard below has no such limit.
    if (level < kAccountLevelLimit) Port<MainAnalytics>::Get().SetAccountLevel(account.Level = level);
    Services().SubmitScore(CloudLeaderboardIds::level, level);
}

void MainScript::SendHighScroe3StarLevel() {
    Log::Info("SendHighScroe3StarLevel");
    if (!Consts::CheatMode)
        Services().SubmitScore(CloudLeaderboardIds::starlevel, SceneHelper::ComputerStarLevel(0)[2]);
}

void MainScript::IncrementAchievement(const TaskAchievement& achievement, int level) {
    constexpr int kLevels = 3;
    Log::Info("IncrementAchievement");
    // An achievement without a cloud id is skipped.
    if (const auto id = CloudAchievementIds::Of(achievement.ID)) Services().ReportAchievement(*id, level, kLevels);
}

std::string MainScript::GetPlayerName() {
    return Services().PlayerName();
}

std::string MainScript::GetPlayerId() {
    return Services().PlayerId();
}

void MainScript::CloudInitializeComplete() {
    // Unhooks itself, so a repeated report isn't handled again.
    Services().OnInitializeComplete = {};
    Log::Info("CloudInitializeComplete");
}

void MainScript::CloudOnSignedInChanged(bool signedIn) {
    Log::Info("CloudOnSignedInChanged {}", signedIn);
    mCloudSignIn = signedIn;
    if (signedIn) Log::Info("player {} {}", GetPlayerName(), GetPlayerId());
    // Whoever signs in next may have a different save, so uploads wait for new cloud values again.
    if (!signedIn) mServerPlayerDataLoaded = false;
}

void MainScript::CloudOnNewCloudValues(const std::vector<std::string>& names) {
    Log::Info("CloudOnNewCloudValues {}", names.size());
    if (std::ranges::find(names, CloudSaveVariables::PlayerData) == names.end()) return;
    // Loading comes first because it may set mServerLevel, and the flag below opens uploads that
    // are measured against that level.
    LoadPlayerDataFromServer();
    mServerPlayerDataLoaded = true;
}

void MainScript::CloudOnCloudLoadComplete(bool success) {
    Log::Info("CloudOnCloudLoadComplete {}", success);
    if (!success) return;
    Window<LoginWnd>::IfOpen(&LoginWnd::InitJinDu);
    // The settings window is refreshed just while a city level exists.
    if (CityLevel::Instance) Window<GameSettingWnd>::IfOpen(&GameSettingWnd::Init);
}

void MainScript::LoadPlayerDataFromServer() {
    std::string text = Services().CloudText(CloudSaveVariables::PlayerData);
    if (text.empty()) return;
    mServerPlayerData = std::move(text);
    const auto cloud = SaveHelper::Decode(mServerPlayerData);
    if (!cloud) return;
    const int localLevel = Player().UserAttrib().Level;
    Log::Info("LoadPlayerDataFromServer cloud level {}, local level {}", cloud->UserAttrib.Level, localLevel);
    // At equal levels the local save is kept and no question is asked.
    if (cloud->UserAttrib.Level > localLevel) LoadServerPlayerData(*cloud);
}

void MainScript::LoadServerPlayerData(const PlayerData& cloud) {
    // Set before the player answers, so a save made while the question is open can't replace the
    // higher cloud progress. The handler below captures the level by value, because it runs later,
    // when the caller's decoded data is gone.
    const int level = mServerLevel = cloud.UserAttrib.Level;
    const auto box = Window<YesNoWnd>::Open();
    box->SetMessage(
        "提示",
        Localize("服务器上存在(第{0}章.第{1}关)的进度！是否载入此进度？", ChapterOf(level), LevelNumberOf(level)),
        EMessageStyle::OK_CANCEL);
    box->ConfirmHandler = {box, TakeCloudCopy};
    box->CancleHandler = {box, [level] { WarnBeforeDeclining(level); }};
}

}  // namespace brisolet
