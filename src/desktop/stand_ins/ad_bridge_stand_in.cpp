/*
 * Answers advert calls with timed events instead of adverts. The constructor maps method names to
 * actions. The game first hands over its listeners; a later show or cache call then raises events
 * on the matching one through Later, or its failure event when the device is offline. The same
 * call sets the code that GetErrorCode returns.
 */
#include "desktop/stand_ins/ad_bridge_stand_in.h"

#include <thread>

#include "desktop/stand_ins/later.h"
#include "engine/core/callback.h"
#include "engine/ports/device.h"

namespace brisolet {
namespace {

constexpr int kSuccessCode = 0;
constexpr int kNoNetworkCode = 10003;
/// Long enough to read each event on the screen.
constexpr int kFramesBetweenEvents = 60;

// The closure shares ownership of the listener but holds only a pointer to the event name, so the
// name must outlive the wait, as a string literal does.
void Raise(const std::shared_ptr<HostListener>& listener, const char* event, int frames = kAnswerFrames) {
    if (!listener) return;
    const auto invoke = [listener, event] { RunGuarded([&] { listener->Invoke(event, {}); }); };
    // The frame waits for the thread, so that a run can be repeated exactly.
    Later([invoke] { std::thread(invoke).join(); }, frames);
}

}  // namespace

AdBridgeStandIn::AdBridgeStandIn() : StandInObject("ad bridge") {
    DefineListener("setBannerListener", mBanner);
    DefineListener("setBlockListener", mBlock);
    DefineListener("setVideoListener", mVideo);
    Define("showBannerView", [this](auto&) { Show(mBanner, {"onSuccess"}, "onFailed"); });
    Define("hideBannerView", [this](auto&) { Raise(mBanner, "OnHide"); });
    Define("showBlockView", [this](auto&) { Show(mBlock, {"onSuccess", "onClickClose"}, "onFailed"); });
    Define("CacheVideo", [this](auto&) { Show(mVideo, {"OnReady"}, "OnReadyFail"); });
    Define("showVideoView", [this](auto&) { Show(mVideo, {"onComplete", "onClickClose"}, "OnReadyFail"); });
    DefineQuery("GetErrorCode", [this](auto&) { return mErrorCode; });
    for (const char* logged : {"InitSdk", "CheckPermission", "SetBannerViewHeight", "SetBannerPosition", "ShowToast"}) {
        Define(logged);
    }
}

// The lambda keeps a reference to the listener variable itself, so this has to be a field of the
// object and not a local.
void AdBridgeStandIn::DefineListener(std::string setter, Listener& listener) {
    Define(std::move(setter), [this, &listener](auto& arguments) { listener = Argument<Listener>(arguments, 0); });
}

void AdBridgeStandIn::Show(const Listener& listener, std::initializer_list<const char*> events, const char* failure) {
    const bool online = Port<Device>::Get().IsOnline();
    mErrorCode = online ? kSuccessCode : kNoNetworkCode;
    if (!online) return Raise(listener, failure);
    // For a block view, onSuccess is raised after 3 frames and onClickClose after 63.
    int frames = kAnswerFrames;
    for (const char* event : events) {
        Raise(listener, event, frames);
        frames += kFramesBetweenEvents;
    }
}

}  // namespace brisolet
