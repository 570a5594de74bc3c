#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/ports/analytics.h"
#include "engine/scene/object.h"
#include "shell/reports.h"
#include "ui/text/localization.h"

namespace brisolet {

class AudioSource;
class BaseWindow;
class Sound;
struct PlayerData;
struct TaskAchievement;

/// A place for a store's purchasing component. The game pays through the publisher's SDK instead.
class Purchaser final : public Component {};

/// The application's controller. It starts the game, outlives every scene, and is the way to music,
/// reports, videos and the cloud. Routines that belong to no window run on `Instance`.
class MainScript final : public Component {
public:
    enum class Feedback {
        NotificationSuccess,
        NotificationWarning,
        NorificationError,
        ImpactLight,
        ImpactMedium,
        ImpactHeavy,
        Selection,
    };

    static constexpr int64_t NOTIFICATION_SECOND_DELAY = 72'000;

    /// How the player data manager answers a request: with an error text, empty on success.
    using OnResponse = std::function<void(const std::string& error)>;

    static inline Handle<MainScript> Instance;

    static inline bool Guide = true;        ///< the master switch of both tutorials
    static inline bool mIsInitSdk = false;  ///< the first start-up download of this run has completed
    /// The number of the purchase order in progress.
    static inline std::optional<std::string> mPayingData;
    static inline std::string mSessionId;
    static inline Ticks mStartGameTime = 0;
    static inline std::string mAdvertisingId;
    /// The main analytics service's account of this device, set up on the first frame.
    static inline MainAnalytics::Account account;

    /// A new player's taps on machines in the first three minutes, counted while the flag is set.
    static inline int mFirst_3min_click = 0;
    static inline bool mNeedCheckFirst_3min_click = false;

    // Start-up and life (controller/main_script.cpp)

    static void SetLanguage(ELanguage language);
    /// Opens the box that asks whether to quit, or closes it again.
    static void CheckExitDialog();
    /// Schedules a reminder from the game; one that fails is dropped.
    static void ScheduleNotification(int id, int64_t delaySeconds, std::string_view text);

    // Music (controller/music.cpp)

    /// Fades in, unless it is the clip that is set already.
    static void PlayBackgroundMusic(std::string_view clipName);
    static void PlayBackgroundMusic(std::shared_ptr<const Sound> clip);
    static void StopBackgroundMusic();
    static void StopBackgroundMusicImmediatly();
    static void ReplayBackgroundMusic();
    /// From 0 to 1. It saves.
    static void SetBackgroundMusicVolume(float volume);

    // Reports (controller/reports.cpp). These send whatever `Consts::CheatMode` says; see `Report` and `Track`.

    static void SendPlixaState(std::string_view action, std::string_view actionName, const ReportFields& extra = {});
    static void SendTrackCustomKVEvent(std::string_view name, const ReportFields& fields);
    /// The event's name is followed by the level's chapter.
    static void SendTrackCustomKVEventWithLevelId(int levelId, std::string_view name, const ReportFields& fields);
    /// A step of the new-player funnel. This one does heed `Consts::CheatMode`.
    static void LossPointProcess(std::string_view step);
    static std::string GetRoleInfo();
    static std::string GetDeviceId();
    static std::string GetChannelId();
    static std::string GetSdkVersion();
    static std::string GetIp();
    /// The one encoding is "utf-8". On any failure both answer the text itself.
    static std::string EncodeBase64(std::string_view encoding, std::string_view text);
    static std::string DecodeBase64(std::string_view encoding, std::string_view text);

    // Videos, interstitials, sharing and haptics (controller/offers.cpp). No video is ever ready and no
    // share is made, so the offers that depend on them stay hidden.

    static inline int mVideoType = 0;  ///< 0: video offers may show
    static inline Callback playVideoDone;
    static inline std::string mTrackVideoName;
    static inline int mPlayVideoWinLevelCount = 0;       ///< wins since the last offer of doubled gold
    static inline int mPlayVideoBuyHeartPressCount = 0;  ///< openings of the heart refill window
    static inline Callback shareDone;
    static inline std::string mImgUrl;

    static bool PlayVideoIsReady();
    static bool IsSupportPlayVideo();
    /// Only tells the player that there is no video.
    static void PlayVideo(std::string_view name, const Callback& done);
    /// A video was watched to its end: `playVideoDone` runs in the next frame.
    static void PlayVideoSuccess();
    static std::string_view getAdPlacement(std::string_view videoName);
    static void LoadInterstitial() {}
    static void ShowInterstitial();
    static void startShare(std::string_view imagePath, Callback done);
    static void ShareSuccess();
    /// Answers with the path once the file is there, or after a second with an error text.
    static Routine CaptureScreenshot(std::string path, CallbackOf<bool, std::string> done);
    static void IosHaptic(Feedback kind);

    /// What an ad mediation service would report. None is attached.
    enum class EAdEvent {
        VideoOpened,
        VideoAvailabilityChanged,
        VideoStarted,
        VideoEnded,
        VideoClosed,
        VideoRewarded,
        VideoShowFailed,
        InterstitialReady,
        InterstitialOpened,
        InterstitialClicked,
        InterstitialLoadFailed,
        InterstitialShowSucceeded,
        InterstitialShowFailed,
        InterstitialClosed,
    };
    static void InitAdSdkCallBack() {}
    static void OnAdEvent(EAdEvent event, std::string_view detail = {});

    // The cloud save, leaderboards and achievements (controller/cloud.cpp)

    static inline bool mCloudSignIn = false;
    static inline bool mServerPlayerDataLoaded = false;  ///< the cloud copy has been read in this run
    static inline std::string mServerPlayerData;         ///< its text
    /// The level of the cloud copy last offered. No save below it is uploaded.
    static inline int mServerLevel = INT_MAX;

    /// The cloud copy is read once the player is signed in.
    static void CloudCallSignIn();
    static void CloudCallSignOut();
    static void CloudCallLoad();
    static void CloudCallAchievement();
    static void CloudCallLeaderboard();
    static void SavePlayerDataToServer(std::string_view saveText, int level);
    /// Asks the player whether to take the cloud copy in place of the record here.
    static void LoadServerPlayerData(const PlayerData& cloud);
    static void SendHighScroe(int levelId);
    static void SendHighScroe3StarLevel();
    static void IncrementAchievement(const TaskAchievement& achievement, int level);
    static std::string GetPlayerName();
    static std::string GetPlayerId();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    static void StartReportingServices();
    static void SetUpAnalyticsAccount();
    static void OnPlayerLoaded(const std::string& error);
    static Routine LoadSceneLoginAsync();
    static void SendHeartbeatIfDue();
    static void OnBackKey();
    static Routine StartPlixaStateWWW(std::string record, std::string action);
    static void AttachCloud();
    static void CloudInitializeComplete();
    static void CloudOnSignedInChanged(bool signedIn);
    static void CloudOnNewCloudValues(const std::vector<std::string>& names);
    static void CloudOnCloudLoadComplete(bool success);
    static void LoadPlayerDataFromServer();

    static inline Handle<AudioSource> mAudioSource;
    static inline Handle<Purchaser> mPurchaser;
    static inline Handle<BaseWindow> mExitBox;
    static inline Ticks mLastTrackTime = 0;
    static inline std::string mIp;
};

}  // namespace brisolet
