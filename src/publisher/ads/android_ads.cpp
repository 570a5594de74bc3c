/*
 * Turns the ad calls of `IPlixaAds` into calls by name on one host bridge object, and the bridge's
 * callbacks into events. Each kind of advert has a singleton view whose constructor registers a
 * listener, so the listener is in place before the first show, hide or cache of that kind goes
 * out. Seats are read from the settings at each call. The show and cache calls return no outcome:
 * it arrives through the listeners, on the thread the host calls them from.
 */
#include "publisher/ads/android_ads.h"

#include <map>

#include "engine/core/log.h"
#include "publisher/ads/ad_events.h"

namespace brisolet::PlixaAds::android {
namespace {

/// The request by which the SDK asks for what it needs in order to start.
constexpr int kSdkPermissionRequest = 1024;

// Method names are plain text, so the compiler can't catch a misspelt one, and their case is
// uneven: `setBannerListener` but `SetBannerViewHeight`.
HostValue Call(std::string_view method, const HostArguments& arguments = {}) {
    return Utils::GetJavaObject().Call(method, arguments);
}

/// A listener whose methods, by their exact names, raise these events.
std::shared_ptr<HostListener> Proxy(std::string_view interface, std::map<std::string_view, const Event<>*> events) {
    // The lambda owns the map, whose keys view string literals and whose values point at static
    // events, so neither can expire before the listener. The lookup is exact: `OnHide` raises
    // `onHide`, while a method called `onHide` would find nothing and be ignored.
    const auto raise = [events = std::move(events)](std::string_view method, const HostArguments&) {
        if (const auto found = events.find(method); found != events.end()) found->second->Raise();
    };
    return std::make_shared<HostListener>(HostListener{std::string(interface), raise});
}

std::shared_ptr<HostListener> BannerProxy() {
    return Proxy(Utils::BANNER_PROXY_LISTENER, {{"onSuccess", &BannerEvents::onSuccessAction},
                                                {"onFailed", &BannerEvents::onFailedAction},
                                                {"onClickClose", &BannerEvents::onClickCloseAction},
                                                {"onClickOpen", &BannerEvents::onClickOpenAction},
                                                {"OnHide", &BannerEvents::onHide}});
}

std::shared_ptr<HostListener> BlockProxy() {
    return Proxy(Utils::BLOCK_PROXY_LISTENER, {{"onSuccess", &BlockEvents::onSuccessAction},
                                               {"onFailed", &BlockEvents::onFailedAction},
                                               {"onClickClose", &BlockEvents::onClickCloseAction},
                                               {"onClickOpen", &BlockEvents::onClickOpenAction}});
}

// `OnReadyFail` raises `onFailAction`, so that event tells of a video that couldn't be loaded, not
// of failed playback.
std::shared_ptr<HostListener> VideoProxy() {
    return Proxy(Utils::VIDEO_PROXY_LISTENER, {{"onComplete", &VideoEvents::onCompleteAction},
                                               {"OnReady", &VideoEvents::onReadyAction},
                                               {"onClickClose", &VideoEvents::onClickCloseAction},
                                               {"onClickOpen", &VideoEvents::onClickOpenAction},
                                               {"OnReadyFail", &VideoEvents::onFailAction}});
}

struct BannerView : Singleton<BannerView> {
    BannerView() { Call("setBannerListener", {BannerProxy()}); }
    void Show(int position, int seat) { Call("showBannerView", {position, seat}); }
    void Hide() { Call("hideBannerView"); }
    void SetHeight(int height) { Call("SetBannerViewHeight", {height}); }
    void SetPosition(int left, int top, int right, int bottom) {
        Call("SetBannerPosition", {left, top, right, bottom});
    }
};

struct BlockView : Singleton<BlockView> {
    BlockView() { Call("setBlockListener", {BlockProxy()}); }
    void Show(int seat) { Call("showBlockView", {seat}); }
};

struct VideoView : Singleton<VideoView> {
    VideoView() { Call("setVideoListener", {VideoProxy()}); }
    void Show(int seat) { Call("showVideoView", {seat}); }
    void Cache(int seat) { Call("CacheVideo", {seat}); }
};

// Each item gets its bar in front, so {0, -1} becomes "|0|-1" and an empty list gives an empty
// text.
std::string Listed(const auto& items) {
    std::string text;
    for (const auto& item : items) text += fmt::format("|{}", item);
    return text;
}

}  // namespace

HostObject& Utils::GetJavaObject() {
    auto& host = Port<HostBridge>::Get();
    // Kept in a static, so the views register their listeners on the same bridge that they later
    // call. The activity and the debug flag are passed only at this construction.
    if (!javaObj) javaObj = host.Construct(PLIXA_BRIDGE_JAVACLASS_NAME, {host.Activity(), isDebug});
    return *javaObj;
}

void AndroidAds::InitSDK() {
    // Added before the call, so that an answer arriving during `InitSdk` finds its handler. The
    // handler is static and holds no `AndroidAds`, so it stays valid when `PlixaADManager`
    // replaces this object.
    PermissionCallBack::onRequestPermissionsResult.Add(onRequestPermissionsResult);
    Call("InitSdk");
}

void AndroidAds::onRequestPermissionsResult(int requestCode, const std::vector<std::string>& permissions,
                                            const std::vector<int>& grantResults) {
    Log::Info("onRequestPermissionsResult requestCode={} permissions={} grantResults={}", requestCode,
              Listed(permissions), Listed(grantResults));
    // The grants are only logged: any answer to request 1024 calls `InitSdk` again, even a
    // refusal, while answers to other requests do nothing more here.
    if (requestCode == kSdkPermissionRequest) Call("InitSdk");
}

void AndroidAds::Call_CheckPermission() {
    Call("CheckPermission");
}

void AndroidAds::ShowBannerView() {
    BannerView::Instance().Show(BannerPosition::POSTION_TOP, AdSeats::bannerSeatId());
}

void AndroidAds::HideBannerView() {
    BannerView::Instance().Hide();
}

void AndroidAds::SetBannerHeight(int height) {
    BannerView::Instance().SetHeight(height);
}

void AndroidAds::SetBannerPosition(int left, int top, int right, int bottom) {
    BannerView::Instance().SetPosition(left, top, right, bottom);
}

void AndroidAds::ShowBlockView() {
    BlockView::Instance().Show(AdSeats::blockViewSeatId());
}

void AndroidAds::CacheVideo() {
    // Uses the seat that `ShowVideoView` shows. Change both together, or one seat is cached and
    // another shown.
    VideoView::Instance().Cache(AdSeats::videoSeatId());
}

void AndroidAds::ShowVideoView() {
    VideoView::Instance().Show(AdSeats::videoSeatId());
}

int AndroidAds::GetErrorCode() {
    // The bridge has to answer with an int: `std::get` throws on a variant that holds something
    // else.
    return std::get<int>(Call("GetErrorCode"));
}

std::string_view AndroidAds::GetErrorStr(ErrorCode errorCode) {
    using enum ErrorCode;
    // Stored before the lookup, so a code without a text is kept too: 10008 sets the field to
    // 10008 and returns an empty view. The texts are literals, so the returned view stays valid.
    m_iCurrentErrorCode = static_cast<int>(errorCode);
    switch (errorCode) {
        case SUCCESS_CODE: return "成功";
        case USER_CLOSE: return "用户关闭状态";
        case APP_CLOSE: return "app关闭状态";
        case NON_NETWORK: return "网络异常";
        case NON_AD: return "没有广告";
        case NON_AD_CHANNEL: return "渠道受限";
        case SHOW_TYPE_ERROR: return "没有该展示类型";
        case AD_TYPE_ERROR: return "没有该广告类型";
        case SHOW_NON_ERROR: return "已经展示或展示被覆盖";
        case SHOW_VIDEO_ERROR: return "视频播放失败";
        case VIDEO_ERROR_READY: return "视频未准备完成";
        case VIDEO_INIT_FAIL: return "视频初始化失败";
        case ERROR_VIDEO_READY_FAIL: return "视频准备异常";
        case BLOCK_INIT_FAIL: return "插屏初始化失败";
        case BLOCK_DATA_NULL: return "插屏获取失败";
        case SPLASH_DATA_NULL: return "闪屏获取数据失败";
        case SHOW_ERROR: return "未知异常";
        case NON_RETURN1:
        case NON_RETURN2: return "返回数据异常";
        case TIME_OUT: return "超时";
        default: return "";
    }
}

}  // namespace brisolet::PlixaAds::android
