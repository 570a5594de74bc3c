/*
 * Handles rewarded videos, sharing, screenshots and haptics for MainScript. No video is offered
 * here: both checks answer false and PlayVideo only shows a notice. Ad events come in through
 * OnAdEvent, which restarts the music, grants the reward or writes to the log. Video and share
 * callbacks wait in playVideoDone and shareDone until the matching success method runs them.
 */
#include "data/consts.h"
#include "data/player_data_manager.h"
#include "engine/core/time.h"
#include "engine/ports/analytics.h"
#include "engine/ports/device.h"
#include "engine/ports/files.h"
#include "publisher/main_thread_call.h"
#include "shell/dialogs/message_wnd.h"
#include "shell/main_script.h"
#include "shell/ui_helper.h"

namespace brisolet {

bool MainScript::PlayVideoIsReady() {
    return false;
}

bool MainScript::IsSupportPlayVideo() {
    return false;
}

void MainScript::PlayVideo(std::string_view, const Callback&) {
    if (!Port<Device>::Get().IsOnline()) return MessageWnd::NotifyNoNetwork();
    UIHelper::SetError(Localize("视频获取中，请稍候!如长时间无法获取请重新打开游戏!"));
}

void MainScript::PlayVideoSuccess() {
    if (playVideoDone) {
        ++Player().UserAttrib().VideoWatchCount;
        // playVideoDone is emptied before the callback is handed on, so a second reward event
        // grants nothing, and a new callback set meanwhile is not lost.
        MainThreadCall::SafeCallback(std::exchange(playVideoDone, {}));
    }
    Track("VideoFinish", {{"VideoName", mTrackVideoName}, {"Num", 1}});
    if (Consts::GLOBAL_VERSION > 0) Port<GameAnalytics>::Get().SendDesignEvent(mTrackVideoName, 1);
}

// Names must match exactly: BuyHeart gives Game_Screen, an unlisted name the default. The views
// point at string literals, so the result outlives the table.
std::string_view MainScript::getAdPlacement(std::string_view videoName) {
    constexpr std::pair<std::string_view, std::string_view> kPlacements[] = {
        {"ChouJiang", "Home_Screen2"},
        {"BuyHeart", "Game_Screen"},
        {"FreeGold", "Level_Start"},
        {"DoubleDaily", "qiandao"},
        {"FreeLife", "fuhuo"},
        {"TripleGold", "game_over3"},
        {"AchievementTriple", "Achievements"},
        {"DoubleTask", "Home_Screen4"},
        {"FreeDiamond", "Main_Menu"},
        {"FreePack", "Level_Complete"},
        {"DianShi", "Home_Screen"},
        {"DoubleGold", "Game_Over"},
        {"FreeLollipop", "Home_Screen3"},
        {"FreeUpgrade", "gameyemian"},
    };
    for (const auto& [video, placement] : kPlacements) {
        if (video == videoName) return placement;
    }
    return "DefaultRewardedVideo";
}

// No interstitial is ever ready, whichever levels are passed.
void MainScript::ShowInterstitial() {}

void MainScript::OnAdEvent(EAdEvent event, std::string_view detail) {
    switch (event) {
        case EAdEvent::VideoClosed: Log::Info("MainScript: video closed"); return ReplayBackgroundMusic();
        case EAdEvent::VideoRewarded: Log::Info("MainScript: video rewarded"); return PlayVideoSuccess();
        case EAdEvent::VideoShowFailed: return Log::Info("MainScript: video failed: {}", detail);
        case EAdEvent::InterstitialLoadFailed: return Log::Info("MainScript: interstitial not loaded: {}", detail);
        case EAdEvent::InterstitialShowSucceeded: return Log::Info("MainScript: interstitial shown");
        case EAdEvent::InterstitialShowFailed: return Log::Info("MainScript: interstitial failed: {}", detail);
        case EAdEvent::InterstitialClosed: return Log::Info("MainScript: interstitial closed");
        default: return;
    }
}

// A share begun before the last one succeeded replaces its image and callback.
void MainScript::startShare(std::string_view imagePath, Callback done) {
    mImgUrl = imagePath;
    shareDone = std::move(done);
}

void MainScript::ShareSuccess() {
    shareDone.CallOnce();
    SendTrackCustomKVEvent("ShareSuccess", {{"Image", mImgUrl}, {"Num", 1}});
}

// path is a copy because the routine goes on after the caller has returned. It should name a new
// file, since one already there ends the wait at once. done gets true and the path, or false and
// an error text after about a second of real time.
Routine MainScript::CaptureScreenshot(std::string path, CallbackOf<bool, std::string> done) {
    constexpr double kLongestWait = 1;
    const std::string home = PathIn(EFolder::Home, "");
    // A path under the home folder is passed on without that prefix: with /a/ as home, /a/shot.png
    // becomes shot.png. Any other path goes whole.
    Port<Device>::Get().CaptureScreenshot(path.starts_with(home) ? path.substr(home.size()) : path);
    const double start = Time::RealSeconds();
    while (!Port<Files>::Get().Exists(path) && Time::RealSeconds() - start <= kLongestWait) co_await NextFrame();
    const bool found = Port<Files>::Get().Exists(path);
    done(found, found ? path : "截屏出错！");
}

void MainScript::IosHaptic(Feedback kind) {
    // The number of the Feedback value is the index, so this order must follow that enum, and a
    // value added there needs an entry here.
    constexpr EHaptic kHaptics[] = {EHaptic::Success,     EHaptic::Warning,      EHaptic::Error,
                                    EHaptic::ImpactLight, EHaptic::ImpactMedium, EHaptic::ImpactHeavy,
                                    EHaptic::Selection};
    auto& device = Port<Device>::Get();
    if (device.SupportsHaptics()) device.PlayHaptic(kHaptics[static_cast<size_t>(kind)]);
}

}  // namespace brisolet
