/*
 * Works out which bundles have to be loaded and which of them downloaded first, by comparing the
 * server's list with the packaged one and the download cache. `AddDownloadAsset` fills the two
 * lists that a sequence then works through; `BeginSequence`, `Watch` and `GetProgress` keep its
 * progress, and `OnComplete` clears up and tells whoever waits.
 */
#include "data/consts.h"
#include "data/network_manager.h"
#include "engine/assets/bundle.h"
#include "engine/web/download_cache.h"
#include "engine/web/web_request.h"
#include "ui/text/localization.h"

namespace brisolet {
namespace {

// The pointer leads into the list itself, so it holds only until that list changes.
const AssetBundleInfo* FindIn(const AssetBundleInfoList& bundles, std::string_view name) {
    const auto found = std::ranges::find(bundles.List, name, &AssetBundleInfo::AssetName);
    return found != bundles.List.end() ? &*found : nullptr;
}

}  // namespace

NetworkManager::NetworkManager() : mText(Localize("检查更新中") + "...") {}

const AssetBundleInfo* NetworkManager::IsServerHaveAsset(std::string_view assetName) const {
    return FindIn(ServerConfig.AssetBundleInfoList, assetName);
}

// True for no names at all, as is `IsCachedAssets`.
bool NetworkManager::IsServerHaveAssets(Names assetNames) const {
    return std::ranges::all_of(assetNames, [this](const auto& name) { return IsServerHaveAsset(name) != nullptr; });
}

bool NetworkManager::IsPackaged(const AssetBundleInfo& bundle) const {
    const AssetBundleInfo* packaged = FindIn(AssetBundleConfig_Local, bundle.AssetName);
    // A packaged bundle with another hash is a different version, and doesn't count.
    return packaged && packaged->Hash == bundle.Hash;
}

bool NetworkManager::IsCachedAsset(std::string_view assetName) const {
    const AssetBundleInfo* bundle = IsServerHaveAsset(assetName);
    // The server's list comes first: a bundle it lacks isn't at hand, even if packaged.
    return bundle && (IsPackaged(*bundle) || DownloadCache::Holds(Consts::GetDownloadUrl(assetName), bundle->Hash));
}

bool NetworkManager::IsCachedAssets(Names assetNames) const {
    return std::ranges::all_of(assetNames, [this](const auto& name) { return IsCachedAsset(name); });
}

void NetworkManager::AddDownloadAsset(std::string_view assetName) {
    const AssetBundleInfo* bundle = IsServerHaveAsset(assetName);
    // An unknown name enters neither list, so a count of 0 from `AddDownloadAssets` doesn't prove
    // that every bundle exists.
    if (!bundle) return Log::Warning("serverInfo == null assetName：{}", assetName);
    mNeedLoadingFileList.push_back(*bundle);
    if (!IsCachedAsset(assetName)) mNeedDownloadFileList.push_back(*bundle);
}

int NetworkManager::AddDownloadAssets(Names assetNames) {
    CleanNeedDownloadAssetList();
    for (const auto& name : assetNames) AddDownloadAsset(name);
    return static_cast<int>(mNeedDownloadFileList.size());
}

void NetworkManager::CleanNeedDownloadAssetList() {
    mNeedLoadingFileList.clear();
    mNeedDownloadFileList.clear();
}

void NetworkManager::CleanNowAssetBundle() {
    // The member is emptied before the unloading, so a second call finds nothing to do.
    if (const auto bundle = std::exchange(mNowAssetBundle, nullptr)) bundle->Unload();
}

void NetworkManager::OnComplete() {
    mFirstInitFinish = true;
    mUpdateWWW.reset();
    CleanNeedDownloadAssetList();
    // Last, so that a handler which starts another sequence doesn't have its lists or request
    // cleared.
    AllCompleteHandler.CallOnce();
}

std::shared_ptr<WebRequest> NetworkManager::Watch(WebRequest request) {
    // Shared between the caller, who waits for it, and `GetProgress`, which reads it.
    return mUpdateWWW = std::make_shared<WebRequest>(std::move(request));
}

void NetworkManager::BeginSequence(size_t count) {
    mLoadingIndex = 0;
    mLoadingCount = static_cast<int>(count);
    mIsRunning = true;
}

float NetworkManager::GetProgress() const {
    if (mLoadingCount <= 0) return 0;
    // With one of four bundles done and the second half loaded, this is 1.5 / 4 = 0.375.
    const float done = static_cast<float>(mLoadingIndex) + (mUpdateWWW ? mUpdateWWW->Progress() : 0);
    return done / static_cast<float>(mLoadingCount);
}

}  // namespace brisolet
