#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/resources/server_config.h"
#include "data/singleton.h"
#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "engine/motion/routine.h"

namespace brisolet {

class Bundle;
class WebRequest;

/// Decides where each bundle comes from and fetches it, and keeps the trusted date. Its routines run on
/// the controller, one sequence at a time.
class NetworkManager : public Singleton<NetworkManager> {
public:
    using Names = std::span<const std::string>;
    using OnAllCompleteHandler = Callback;

    NetworkManager();

    /// The server's configuration in force, and the list of the bundles that came with the game.
    struct ServerConfig ServerConfig;
    AssetBundleInfoList AssetBundleConfig_Local;
    /// Runs once, when the current sequence completes.
    OnAllCompleteHandler AllCompleteHandler;
    bool mFirstInitFinish = false;
    /// The announcement in each language.
    std::vector<std::string> mGongGao;

    /// The time of the last read, not a running clock. It counts only while the flag is set.
    DateTime mOnlineDateTimeNow;
    bool mIsOnlineDateTimeInit = false;
    /// The device's day of the month minus the online one, at that read.
    int mSystemDayOnlineDayOffset = 0;

    // The lists (data/network/bundle_lists.cpp)

    /// Null when the server has no such bundle.
    const AssetBundleInfo* IsServerHaveAsset(std::string_view assetName) const;
    bool IsServerHaveAssets(Names assetNames) const;
    /// Available without a download.
    bool IsCachedAsset(std::string_view assetName) const;
    bool IsCachedAssets(Names assetNames) const;
    /// Lists the bundle to be loaded and, unless it is at hand, to be downloaded.
    void AddDownloadAsset(std::string_view assetName);
    /// Lists these alone, and answers how many need a download.
    int AddDownloadAssets(Names assetNames);
    void CleanNeedDownloadAssetList();
    /// The bundle last loaded without being registered: a scene's.
    const std::shared_ptr<Bundle>& GetNowAssetBundle() const { return mNowAssetBundle; }
    void CleanNowAssetBundle();
    void OnComplete();

    /// For the progress displays.
    const std::string& GetText() const { return mText; }
    float GetProgress() const;
    bool IsRunning() const { return mIsRunning; }
    /// A bundle has failed in this run.
    bool IsError() const { return mIsError; }

    // The trusted date (data/network/online_date.cpp)

    /// With `showError`, a read that nobody answers completes the current sequence.
    Routine GetOnlineDate(bool showError);
    /// No date is known, or the device's day has changed since it was read.
    bool IsOnlineDateStale() const;
    // Two more time services and the announcements, which the game doesn't ask at present.
    Routine GetOnlineDateFromObservatory();
    Routine GetOnlineDateFromMessaging();
    Routine GetGongGao();

    // Sequences that show boxes (shell/login/content_update.cpp)

    void StartDownloadServerConfig();
    /// The start-up sequence; it may still run after it has completed early.
    RoutineHandle StartUpSequence() const { return mStartUp; }
    /// Loads the listed bundles. `add` registers them with `ResourcesManager`; otherwise the last is kept here.
    Routine StartDownloadAsset(bool add);
    /// Asks the player, then downloads what is listed for it.
    void ConfirmUpdate(bool add);
    /// Asks to download those of the bundles that aren't at hand; `done` runs once they all are.
    /// False, and nothing asked, when there is nothing to download.
    bool OfferDownload(Names assetNames, Callback done);
    /// The answer is never read: every code ends in the same notice.
    Routine GetCheckRewardCode(std::string rewardCode);
    void openDownLoadUrl() const;
    void Init() const;

private:
    using DateReader = std::optional<DateTime> (*)(const std::string& reply);

    bool IsPackaged(const AssetBundleInfo& bundle) const;
    /// Makes it the request whose progress is shown.
    std::shared_ptr<WebRequest> Watch(WebRequest request);
    void BeginSequence(size_t count);
    Routine AskForDate(std::string address, DateReader read);
    Routine RunStartUp();
    Routine ClearCacheOfOtherVersion();
    Routine ReadLocalLists(bool* readable);
    Routine UpdateFromServer();
    Routine LoadServerBundle(AssetBundleInfo bundle, bool add);
    Routine LoadLocalBundle(AssetBundleInfo bundle, bool add);
    Routine LoadBundle(std::string address, AssetBundleInfo bundle, bool add, std::string failureText);
    Routine DownloadConfirmed(bool add);

    std::string mText;
    std::shared_ptr<WebRequest> mUpdateWWW;
    std::vector<AssetBundleInfo> mNeedLoadingFileList;
    std::vector<AssetBundleInfo> mNeedDownloadFileList;
    int mLoadingIndex = 0;
    int mLoadingCount = 1;
    bool mIsRunning = false;
    bool mIsError = false;
    std::shared_ptr<Bundle> mNowAssetBundle;
    RoutineHandle mStartUp;
};

/// Short for `NetworkManager::Instance()`.
inline NetworkManager& Network() {
    return NetworkManager::Instance();
}

}  // namespace brisolet
