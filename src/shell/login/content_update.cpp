/*
 * Brings the game's data up to date at start and fetches bundles later on demand. Start-up clears
 * the cache after a version change, reads the packaged lists, then asks the server and loads the
 * table bundle before it reports completion. These steps are routines that wait for one another
 * and share the work lists, the progress fields and mNowAssetBundle. Downloads that the player
 * confirms fill the cache ahead of use. A bundle that fails stops the running routines and leaves
 * the next step to a message box.
 */
#include "data/consts.h"
#include "data/network_manager.h"
#include "data/player_data_manager.h"
#include "data/resources/resources_manager.h"
#include "data/tables.h"
#include "engine/core/settings.h"
#include "engine/engine.h"
#include "engine/ports/device.h"
#include "engine/ports/preferences.h"
#include "engine/web/download_cache.h"
#include "engine/web/web_request.h"
#include "publisher/orders/pay_waiting_wnd.h"
#include "publisher/tromb_game_sdk.h"
#include "shell/dialogs/message_wnd.h"
#include "shell/loading/loading_helper.h"
#include "shell/loading/loading_wnd.h"
#include "shell/login/download_wnd.h"
#include "shell/main_script.h"
#include "shell/ui_helper.h"

namespace brisolet {
namespace {

constexpr std::string_view kStoredConfigKey = "ServerConfig";

void FailAndQuit(const std::string& text) {
    UIHelper::SetError(text, {Owner::Program(), Engine::Quit});
}

/// False, with the box shown, when the packaged file could not be read.
bool CheckRead(const WebRequest& request) {
    if (request.HasFailed()) FailAndQuit(Localize("加载本地数据失败！请尝试重新打开游戏！错误码:") + request.Error());
    return !request.HasFailed();
}

template <class Record>
void TakeLocal(Record& record, std::optional<Record> parsed) {
    if (!parsed) return FailAndQuit(Localize("加载本地数据失败！请尝试重新打开游戏！"));
    record = std::move(*parsed);
}

bool LacksThisVersion(const std::string& error) {
    // Both fragments have to be there; in UpdateFromServer other failures, such as a lost
    // connection, let the game start on the data it has.
    return error.find("404") != error.npos && error.find("Not Found") != error.npos;
}

void ShowVersionTooOld() {
    const auto goToDownloadPage = [] {
        Network().openDownLoadUrl();
        Engine::Quit();
    };
    UIHelper::SetError(
        Localize("您的版本过低，请下载新版本！") + Localize("下载渠道") + ":" + TrombGameSDK::mSubChannel,
        {Owner::Program(), goToDownloadPage});
}

bool IsInCache(const AssetBundleInfo& bundle) {
    // The hash counts too, so a cached copy with another hash is not a hit.
    return DownloadCache::Holds(Consts::GetDownloadUrl(bundle.AssetName), bundle.Hash);
}

}  // namespace

void NetworkManager::StartDownloadServerConfig() {
    // Ends a start-up still under way, as two would write the same lists and fields.
    mStartUp.Stop();
    mStartUp = MainScript::Instance->StartRoutine(RunStartUp());
}

Routine NetworkManager::RunStartUp() {
    co_await ClearCacheOfOtherVersion();
    co_await NextFrame();
    ResourcesManager::Instance().RemoveAll();
    bool readable = false;
    co_await ReadLocalLists(&readable);
    // The box is already up, and without its lists the game must not reach OnComplete.
    if (!readable) co_return;

    mText = Localize("检查更新中") + "..";
    co_await GetOnlineDate(true);
    if (Consts::UpdateData) {
        co_await UpdateFromServer();
    } else {
        OnComplete();
        MainScript::Instance->StartRoutine(GetOnlineDate(false));
    }
}

Routine NetworkManager::ClearCacheOfOtherVersion() {
    int& lastVersion = Player().UserAttrib().LastVersion;
    Log::Info("PlayerDataManager.Instance.UserAttrib.LastVersion={} Consts.VERSION_RES={}", lastVersion,
              Consts::VERSION_RES);
    // Stores the new version while comparing the old one, so the cache is cleared once per change:
    // 12 against 13 stores 13 and clears, and the next comparison finds them equal.
    if (std::exchange(lastVersion, Consts::VERSION_RES) == Consts::VERSION_RES) co_return;
    if (!DownloadCache::Clear()) Log::Warning("NetworkManager: the download cache could not be cleared");
    co_await NextFrame();
}

Routine NetworkManager::ReadLocalLists(bool* readable) {
    auto request = Watch(WebRequest::Get(Consts::Path_StreamingAssetsPath_AssetBundleConfig()));
    co_await *request;
    if (!CheckRead(*request)) co_return;
    TakeLocal(AssetBundleConfig_Local, ParseBundleList(request->Text()));

    std::string config = Port<Preferences>::Get().GetText(kStoredConfigKey);
    // Nothing is stored until a server config has parsed, so the first start takes the packaged
    // default.
    if (config.empty()) {
        request = Watch(WebRequest::Get(Consts::Path_StreamingAssetsPath_ServerConfigDefault()));
        co_await *request;
        if (!CheckRead(*request)) co_return;
        config = request->Text();
    }
    TakeLocal(ServerConfig, ParseServerConfig(config));
    mUpdateWWW.reset();
    *readable = true;
}

Routine NetworkManager::UpdateFromServer() {
    mText = Localize("检查更新中") + "...";
    const auto request = Watch(WebRequest::Get(Consts::ServerConfigUrl()));
    co_await *request;
    mUpdateWWW.reset();
    if (request->HasFailed()) {
        LacksThisVersion(request->Error()) ? ShowVersionTooOld() : OnComplete();
        co_return;
    }

    if (auto config = ParseServerConfig(request->Text())) {
        ServerConfig = std::move(*config);
        // Saved after parsing, so that text that cannot be read does not replace a good copy;
        // ReadLocalLists parses it at the next start.
        Port<Preferences>::Get().SetText(kStoredConfigKey, request->Text());
    } else {
        FailAndQuit(Localize("更新文件解析错误！请重新打开游戏！"));
    }
    // Both are emptied first, so that nothing is left over from an earlier request.
    CleanNeedDownloadAssetList();
    CleanNowAssetBundle();
    AddDownloadAsset("table");
    if (mNeedLoadingFileList.empty()) {
        OnComplete();  // on the built-in tables
    } else {
        // Calls OnComplete itself at the end, hence no call here.
        co_await StartDownloadAsset(true);
    }
}

Routine NetworkManager::StartDownloadAsset(bool add) {
    Log::Info("StartDownloadAsset mNeedDownloadFileList.Count={} mNeedLoadingFileList.Count={}",
              mNeedDownloadFileList.size(), mNeedLoadingFileList.size());
    // Copies, because the member lists can be emptied or refilled while this routine waits.
    const auto toLoad = mNeedLoadingFileList;
    const auto toDownload = mNeedDownloadFileList;
    // Returns without OnComplete; UpdateFromServer checks for an empty list beforehand.
    if (toLoad.empty()) co_return;
    BeginSequence(toLoad.size());
    for (const AssetBundleInfo& bundle : toLoad) {
        // A bundle also listed for download comes from the server, the others from the package.
        if (std::ranges::count(toDownload, bundle.AssetName, &AssetBundleInfo::AssetName) > 0) {
            co_await LoadServerBundle(bundle, add);
        } else {
            co_await LoadLocalBundle(bundle, add);
        }
        ++mLoadingIndex;
    }
    mIsRunning = false;
    OnComplete();
}

Routine NetworkManager::LoadServerBundle(AssetBundleInfo bundle, bool add) {
    const std::string address = Consts::GetDownloadUrl(bundle.AssetName);
    mText = Localize("正在下载...{0}", bundle.AssetName);
    Log::Info("LoadServerBundle mText = {} Consts.GetDownloadUrl(info.AssetName)={} info.Hash={}", mText, address,
              bundle.Hash);
    return LoadBundle(address, std::move(bundle), add, Localize("下载数据失败！错误码:"));
}

Routine NetworkManager::LoadLocalBundle(AssetBundleInfo bundle, bool add) {
    const std::string address = Consts::Path_StreamingAssetsPath_AssetBundles() + bundle.AssetName;
    mText = Localize("正在加载...{0}", bundle.AssetName);
    Log::Info("LoadLocalBundle info.AssetName = {} info.Hash={}", bundle.AssetName, bundle.Hash);
    return LoadBundle(address, std::move(bundle), add, Localize("读取本地数据失败！请尝试重新开启游戏！错误码:"));
}

// Takes its parameters by value, since a routine can go on after the caller's own strings are
// gone.
Routine NetworkManager::LoadBundle(std::string address, AssetBundleInfo bundle, bool add, std::string failureText) {
    const auto request = Watch(WebRequest::GetBundle(address, bundle.Hash));
    co_await *request;
    mUpdateWWW.reset();
    if (auto loaded = request->LoadedBundle()) {
        // With add the bundle joins the game's resources; without it, it waits in mNowAssetBundle,
        // where LoadingHelper picks it up for the scene.
        if (add) ResourcesManager::Instance().OnAssetBundle(bundle.AssetName, loaded);
        if (!add) mNowAssetBundle = loaded;
        co_return;
    }

    mIsRunning = false;
    mIsError = true;
    const auto leaveSceneChange = [] {
        // With no loading screen open there is no scene change to leave, and confirming does
        // nothing more.
        if (Window<LoadingWnd>::Exist()) LoadingHelper::ReturnToLogin();
    };
    UIHelper::SetError(failureText + request->Error(), {Owner::Program(), leaveSceneChange});
    // This routine is among them, with the sequence and the scene change that wait for it.
    MainScript::Instance->StopRoutines();
    // Gives up control for good. Without this wait the body would end normally and the sequence
    // would go on to the next bundle and to OnComplete.
    co_await NextFrame();
}

bool NetworkManager::OfferDownload(Names assetNames, Callback done) {
    CleanNowAssetBundle();
    // Nothing to fetch: done is dropped uncalled, and the caller has to go on by itself.
    if (AddDownloadAssets(assetNames) == 0) return false;
    ConfirmUpdate(false);
    AllCompleteHandler = std::move(done);
    return true;
}

void NetworkManager::ConfirmUpdate(bool add) {
    int count = 0;
    double megabytes = 0;
    for (const AssetBundleInfo& bundle : mNeedDownloadFileList) {
        if (IsInCache(bundle)) continue;
        ++count;
        megabytes += bundle.SizeKB / 1024.0;
    }
    const auto download = [this, add] {
        // A second confirmation during a download starts nothing.
        if (!mIsRunning) MainScript::Instance->StartRoutine(DownloadConfirmed(add));
    };
    const auto showProgress = [download] {
        if (!Window<DownloadWnd>::Exist()) Window<DownloadWnd>::Open()->ConfirmHandler = {Owner::Program(), download};
        // The box has already asked, so the window's own button is pressed in code.
        Window<DownloadWnd>::Instance()->OnClickButtonConfirm();
    };

    const auto box = Window<MessageWnd>::Open();
    box->SetMessage(Localize("下载更新资源"),
                    Localize("有{0}个文件，共 {1}MB 更新资源需要下载，是否开始下载？", count,
                             fmt::format("{:.1f}", std::max(megabytes, 0.01))),
                    EMessageStyle::OK_CANCEL);
    box->ConfirmHandler = {Owner::Program(), showProgress};
    // A refusal drops the callback, or a later, unrelated completion could run it.
    box->CancleHandler = {Owner::Program(), [this] { AllCompleteHandler = {}; }};
}

Routine NetworkManager::DownloadConfirmed(bool add) {
    const auto toDownload = mNeedDownloadFileList;
    BeginSequence(toDownload.size());
    for (const AssetBundleInfo& bundle : toDownload) {
        if (!IsInCache(bundle)) {
            co_await LoadServerBundle(bundle, add);
            // The bundle was fetched to fill the cache, so it is let go before the next one.
            CleanNowAssetBundle();
        }
        // Cached bundles count as well, as the sequence was sized with the whole list.
        ++mLoadingIndex;
    }
    mIsRunning = false;
    Window<DownloadWnd>::Close();
    OnComplete();
}

Routine NetworkManager::GetCheckRewardCode(std::string rewardCode) {
    // Both values are escaped so that a character such as & cannot end them early.
    const WebRequest request = WebRequest::Get(
        fmt::format("{}/rewardcode/req.vm?type=0&code={}&pass=0&remark={}", Settings::Text("hosts.gift_code"),
                    EscapeQueryValue(rewardCode), EscapeQueryValue(Player().UserAttrib().ID)));
    co_await request;
    Window<PayWaitingWnd>::Close();
    UIHelper::SetError(Localize("兑换码不存在"));
}

void NetworkManager::openDownLoadUrl() const {
    // Goes by mChannel, where GetVideoId goes by mSubChannel; without a row that has an address,
    // the app's store page opens.
    const ChannelUrlBase* row = FindChannelRow(TrombGameSDK::mChannel);
    Port<Device>::Get().OpenUrl(row && !row->Url.empty() ? row->Url
                                                         : "market://details?id=" + Settings::Text("app.identifier"));
}

void NetworkManager::Init() const {
    Port<Device>::Get().UniqueId();
}

}  // namespace brisolet
