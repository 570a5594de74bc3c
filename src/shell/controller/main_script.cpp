/*
 * Runs the game's start-up, its heartbeat reports, the Back key, and the steps taken at pause,
 * resume and quit. OnCreate comes first and readies the build flags, session data and reporting
 * services. OnFirstFrame then opens the loading window and asks for the player's data; the answer
 * reaches OnPlayerLoaded, which leads to the login scene or an error box. The object is kept
 * across scenes, and static methods reach it through Instance.
 */
#include "shell/main_script.h"

#include "data/consts.h"
#include "data/global_script.h"
#include "data/network_manager.h"
#include "data/player_data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/settings.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ports/analytics.h"
#include "engine/ports/device.h"
#include "engine/ports/notifications.h"
#include "engine/ports/preferences.h"
#include "engine/scene/scene.h"
#include "publisher/orders/pay_waiting_wnd.h"
#include "publisher/tromb_game_sdk.h"
#include "shell/dialogs/error_wnd.h"
#include "shell/dialogs/message_wnd.h"
#include "shell/login/login_level.h"

namespace brisolet {
namespace {

constexpr std::string_view kLanguageKey = "Language";
constexpr Ticks kHeartbeatPeriod = 120 * kTicksPerSecond;

// An identifier that contains the overseas marker sets GLOBAL_VERSION to 1. StartReportingServices
// and FirstLanguage branch on that number, so this has to run before them.
void DetectBuild() {
    const std::string& identifier = Settings::Text("app.identifier");
    if (identifier.find(Settings::Text("app.overseas_marker")) == std::string::npos) return;
    Consts::APP_IDENTIFIER_PurchaserAdd = identifier + ".";
    Consts::GLOBAL_VERSION = 1;
}

void StartSecondAnalytics() {
    Port<SecondAnalytics>::Get().Start({.AppKey = Settings::Text("analytics.second_app_key"),
                                        .Concurrent = true,
                                        .SendPeriodMinutes = 2,
                                        .SmartReporting = true});
}

// With GLOBAL_VERSION at 0 or less the answer is simplified Chinese whatever the device says.
// Otherwise the device's language is taken if LanguageNamed knows it, and English if not.
ELanguage FirstLanguage() {
    const std::string device = Port<Device>::Get().Language();
    if (Consts::GLOBAL_VERSION <= 0 || device == "Chinese") return ELanguage::ChineseSimplified;
    return LanguageNamed(device).value_or(ELanguage::English);
}

// The StartGame flag marks the first run, when no choice is stored yet. Later runs read the stored
// name and fall back on FirstLanguage if it is unknown. OnFirstFrame hands the result to
// SetLanguage, which saves it for the next run.
ELanguage StoredLanguage() {
    auto& preferences = Port<Preferences>::Get();
    if (preferences.GetInt("StartGame") == 0) {
        preferences.SetInt("StartGame", 1);
        return FirstLanguage();
    }
    return LanguageNamed(preferences.GetText(kLanguageKey)).value_or(FirstLanguage());
}

template <class Action>
void TryNotifications(Action action) {
    try {
        // Getting the port stands inside the try as well, so a device without notifications costs
        // a log line and not the start-up.
        action(Port<Notifications>::Get());
    } catch (const std::exception& error) {
        Log::Info("MainScript: no notifications: {}", error.what());
    }
}

void RemindToComeBack() {
    MainScript::ScheduleNotification(1, MainScript::NOTIFICATION_SECOND_DELAY,
                                     Localize("红心已经恢复啦！赶快来领取每日奖励！"));
}

}  // namespace

REGISTER_COMPONENT(MainScript);
REGISTER_COMPONENT(Purchaser);

void MainScript::OnCreate() {
    Instance = this;
    GetObject().KeepAcrossScenes();
    mAudioSource = Get<AudioSource>();
    mPurchaser = Get<Purchaser>();
    On(Engine::kPauseMessage, &MainScript::OnApplicationPause);
    On(Engine::kQuitMessage, &MainScript::OnApplicationQuit);

    DetectBuild();
    StartReportingServices();
    // Both times start equal, so the first heartbeat falls due one full period after the start.
    mStartGameTime = mLastTrackTime = Now();
    mSessionId = std::to_string(mStartGameTime);
}

void MainScript::StartReportingServices() {
    if (Consts::GLOBAL_VERSION > 0) {
        Port<Device>::Get().RequestAdvertisingId([](const AdvertisingId& answer) {
            Log::Info("advertisingId {} {} {}", answer.Id, answer.TrackingEnabled, answer.Error);
            mAdvertisingId = answer.Id;
        });
        Port<Attribution>::Get().Start({.AppToken = Settings::Text("attribution.app_token"),
                                        .TestEnvironment = Consts::CheatMode,
                                        .VerboseLogging = Consts::CheatMode});
        Port<GameAnalytics>::Get().Start();
    }
    Port<MainAnalytics>::Get().Start(Settings::Text("analytics.main_app_id"), Settings::Text("app.identifier"));
}

void MainScript::OnFirstFrame() {
    GlobalScript::ShowLoadingStart();
    StartSecondAnalytics();
    SetLanguage(StoredLanguage());
    mPayingData.reset();
    Player().Register(EOpCode::InGame, RequestInGameCmd{}, OnResponse(OnPlayerLoaded));
    TrombGameSDK::initSDK(Player().UserAttrib().ID);
    SetUpAnalyticsAccount();
    RemindToComeBack();
    AttachCloud();
}

void MainScript::SetUpAnalyticsAccount() {
    auto& analytics = Port<MainAnalytics>::Get();
    account = {.Id = analytics.DeviceId(),
               .Type = MainAnalytics::EAccountType::Anonymous,
               .Level = 1,
               .GameServer = "国服",
               .Name = Player().UserAttrib().ID};
    analytics.SetAccount(account);
}

void MainScript::OnPlayerLoaded(const std::string& error) {
    if (error.empty()) {
        // The routine belongs to Instance, which is kept across scenes, so it can still close the
        // loading window and open LoginWnd once the new scene is there.
        Instance->StartRoutine(LoadSceneLoginAsync());
    } else {
        Window<ErrorWnd>::Open()->SetMessage(error);
    }
}

Routine MainScript::LoadSceneLoginAsync() {
    co_await Scene::Load("Login");
    GlobalScript::ShowLoadingEnd();
    Window<LoginWnd>::Open();
}

void MainScript::SetLanguage(ELanguage language) {
    Port<Preferences>::Get().SetText(kLanguageKey, NameOf(language));
    Localization::SetLanguage(language);
}

void MainScript::OnFrame() {
    SendHeartbeatIfDue();
    if (Input::WasPressed(EKey::Back)) OnBackKey();
}

// The next period counts from now and not from the due time, so a long gap gives one report and
// not a burst. With the start at 0 and frames at 119 s and 121 s, the second sends play_time 121
// and the next is due at 241 s.
void MainScript::SendHeartbeatIfDue() {
    const Ticks now = Now();
    if (now - mLastTrackTime < kHeartbeatPeriod) return;
    mLastTrackTime = now;
    SendPlixaState("login", "game_active", {{"play_time", (now - mStartGameTime) / kTicksPerSecond}});
}

// An open payment wait on the meitu channel comes first, because Back then ends the payment and
// must not lead to an exit.
void MainScript::OnBackKey() {
    Log::Info("TrombGameSDK.mNeedSdkExit={}", TrombGameSDK::mNeedSdkExit);
    if (TrombGameSDK::mSubChannel == "meitu" && Window<PayWaitingWnd>::Exist()) {
        Player().EndPaying();
    } else if (TrombGameSDK::mNeedSdkExit) {
        TrombGameSDK::exitSDK();
    } else {
        CheckExitDialog();
    }
}

// Works as a toggle: the exchange empties mExitBox, and if that box is still alive this press
// closes it. An empty or dead handle opens a new box.
void MainScript::CheckExitDialog() {
    // The box may have gone with its scene, or given way to another message.
    if (const auto box = std::exchange(mExitBox, {})) return Window<MessageWnd>::Close();
    const auto box = MessageWnd::Notify(Localize("确定退出游戏吗?"), EMessageStyle::OK_CANCEL);
    box->ConfirmHandler = {Instance, Engine::Quit};
    // Cancel drops the handle, so the next Back press asks again.
    box->CancleHandler = {Instance, [] { mExitBox = {}; }};
    mExitBox = box;
}

// Leaving schedules the reminder and coming back clears it with all other notifications. A stale
// online date is fetched again only when a level other than the login one is up.
void MainScript::OnApplicationPause(bool paused) {
    if (paused) return RemindToComeBack();
    if (BaseLevel::Instance && !LoginLevel::Instance && Network().IsOnlineDateStale()) {
        StartRoutine(Network().GetOnlineDate(false));
    }
    TryNotifications([](Notifications& notifications) { notifications.ClearAll(); });
}

void MainScript::OnApplicationQuit() {
    // OnBackKey makes this call when mNeedSdkExit is set, so here it is left to the other case.
    if (!TrombGameSDK::mNeedSdkExit) TrombGameSDK::exitSDK();
}

void MainScript::ScheduleNotification(int id, int64_t delaySeconds, std::string_view text) {
    TryNotifications([&](Notifications& notifications) {
        notifications.Schedule({.Id = id,
                                .DelayMilliseconds = delaySeconds * 1000,
                                .Title = Localize("Brisolet"),
                                .Text = std::string(text),
                                .Accent = Rgb(0xff4444),
                                .LargeIcon = "app_icon"});
    });
}

}  // namespace brisolet
