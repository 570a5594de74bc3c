/*
 * Two implementations of `IPlixaAds` that show no adverts. `WinPlixaAD` writes most calls to the
 * log, and `IOSPlixaAD` passes its show and hide calls to views with empty bodies. Both throw
 * `Unsupported` from `CacheVideo` and `SetBannerPosition`, and the iOS one also from the two error
 * queries. The iOS listeners raise the same shared events as the Android proxies, so subscribers
 * need no platform branch.
 */
#pragma once

#include <stdexcept>

#include "engine/core/log.h"
#include "publisher/ads/ad_events.h"
#include "publisher/ads/plixa_ads.h"

// The platforms that the ad SDK doesn't serve. `PlixaADManager` creates neither.
namespace brisolet::PlixaAds {

// Takes the bare method name: "CacheVideo" gives "CacheVideo is not supported on this platform".
class Unsupported : public std::logic_error {
public:
    explicit Unsupported(const std::string& operation)
        : logic_error(operation + " is not supported on this platform") {}
};

/// Only logs what it is asked for.
class WinPlixaAD final : public IPlixaAds {
public:
    void InitSDK() override { Note("InitSDK"); }
    void ShowBannerView() override { Note("ShowBannerView"); }
    void HideBannerView() override { Note("HideBannerView"); }
    void SetBannerHeight(int) override { Note("SetBannerHeight"); }
    void ShowVideoView() override { Note("ShowVideoView"); }
    void ShowBlockView() override { Note("ShowBlockView"); }
    // The 0 equals `ErrorCode::SUCCESS_CODE`, so a caller sees no failure even though nothing was
    // shown.
    int GetErrorCode() override {
        Note("GetErrorCode");
        return 0;
    }
    std::string_view GetErrorStr(ErrorCode) override {
        Note("GetErrorStr");
        return {};
    }
    // Unlike the calls above, this one and the next throw instead of logging, so a caller has to
    // catch `Unsupported` or avoid them here.
    void CacheVideo() override { throw Unsupported("CacheVideo"); }
    void SetBannerPosition(int, int, int, int) override { throw Unsupported("SetBannerPosition"); }

private:
    static void Note(std::string_view operation) { Log::Info("WinPlixaAD {}", operation); }
};

namespace ios {

// The iOS views show nothing; they exist so that the iOS bridge has the same shape as the others.
struct BannerView : Singleton<BannerView> {
    // Takes no position or seat, unlike the Android view, which passes both to its bridge.
    void Show() {}
    void Hide() {}
    void SetHeight(int) {}
};

struct BlockView : Singleton<BlockView> {
    void Show() {}
};

struct VideoView : Singleton<VideoView> {
    void Show() {}
};

// What an iOS ad SDK would call. Nothing registers them with one.
struct BannerListener {
    // Static, so each can be handed over as a plain function pointer. The event's handlers run
    // inside the call, on the caller's thread.
    static void onSuccess() { BannerEvents::onSuccessAction.Raise(); }
    static void onFailed() { BannerEvents::onFailedAction.Raise(); }
    static void onClickClose() { BannerEvents::onClickCloseAction.Raise(); }
    static void onClickOpen() { BannerEvents::onClickOpenAction.Raise(); }
    static void OnHide() { BannerEvents::onHide.Raise(); }
};

struct BlockListener {
    static void onSuccess() { BlockEvents::onSuccessAction.Raise(); }
    static void onFailed() { BlockEvents::onFailedAction.Raise(); }
    static void onClickClose() { BlockEvents::onClickCloseAction.Raise(); }
    static void onClickOpen() { BlockEvents::onClickOpenAction.Raise(); }
};

struct VideoListener {
    static void onComplete() { VideoEvents::onCompleteAction.Raise(); }
    static void OnReady() { VideoEvents::onReadyAction.Raise(); }
    static void onClickClose() { VideoEvents::onClickCloseAction.Raise(); }
    static void onClickOpen() { VideoEvents::onClickOpenAction.Raise(); }
    // The names differ here: the callback speaks of readiness, the event only of failure. The
    // Android proxy pairs the same two.
    static void OnReadyFail() { VideoEvents::onFailAction.Raise(); }
};

/// Its views show nothing.
class IOSPlixaAD final : public IPlixaAds {
public:
    void InitSDK() override { Log::Info("开始初始化 InitSDK"); }
    void ShowBannerView() override { BannerView::Instance().Show(); }
    void HideBannerView() override { BannerView::Instance().Hide(); }
    void SetBannerHeight(int height) override { BannerView::Instance().SetHeight(height); }
    void ShowVideoView() override { VideoView::Instance().Show(); }
    void ShowBlockView() override { BlockView::Instance().Show(); }
    void ShowToast(std::string_view) {}
    // Throws where `WinPlixaAD` answers 0, so code shared by both can't count on getting a number.
    int GetErrorCode() override { throw Unsupported("GetErrorCode"); }
    std::string_view GetErrorStr(ErrorCode) override { throw Unsupported("GetErrorStr"); }
    void CacheVideo() override { throw Unsupported("CacheVideo"); }
    void SetBannerPosition(int, int, int, int) override { throw Unsupported("SetBannerPosition"); }
};

}  // namespace ios
}  // namespace brisolet::PlixaAds
