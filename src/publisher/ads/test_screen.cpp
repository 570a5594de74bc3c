/*
 * Runs a test scene that sends ad commands and shows in a label what came of them. Two tables
 * drive it: `kButtons` ties a button's handler name to a manager call, and `kEvents` ties an ad
 * event to its text. `OnCreate` binds the buttons, then `OnFirstFrame` starts the SDK and
 * subscribes. Events pass through `MainThreadCall` before they touch the label or the ready flag.
 */
#include "publisher/ads/test_screen.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "publisher/ads/ad_events.h"
#include "publisher/ads/plixa_ads.h"
#include "publisher/main_thread_call.h"
#include "ui/label.h"
#include "ui/root.h"

namespace brisolet {
namespace {

using namespace PlixaAds;

constexpr struct {
    std::string_view Handler;
    std::string_view Text;
    void (PlixaADManager::*Call)();
} kButtons[] = {
    {"CacheVideo", "正在缓存激励视频", &PlixaADManager::CacheVideo},
    {"ShowBlockView", "点击展示插屏广告", &PlixaADManager::ShowBlockView},
    {"ShowBannerView", "显示Banner广告", &PlixaADManager::ShowBannerView},
    {"HideBannerView", "隐藏Banner广告", &PlixaADManager::HideBannerView},
};

// An empty `Text` means that the event is only logged and the label keeps what it showed, as for a
// click on a video.
constexpr struct {
    Event<>* Source;
    std::string_view Handler;
    std::string_view Text;
} kEvents[] = {
    {&BannerEvents::onSuccessAction, "onBannerSuccessAction", "显示Banner成功"},
    {&BannerEvents::onFailedAction, "onBannerFailedAction", "播放Banner 失败"},
    {&BannerEvents::onClickCloseAction, "OnBannerClickCloseAction", "关闭Banner"},
    {&BannerEvents::onClickOpenAction, "onBannerClickOpenAction", "点击Banner广告"},
    {&BannerEvents::onHide, "OnBannnerHide", "隐藏Banner"},
    {&BlockEvents::onSuccessAction, "onBlockSuccessAction", "展示插屏视频成功"},
    {&BlockEvents::onFailedAction, "onBlockFailedAction", "展示插屏视频失败"},
    {&BlockEvents::onClickCloseAction, "OnBlockClickCloseAction", "插屏视频关闭成功"},
    {&BlockEvents::onClickOpenAction, "onBlockClickOpenAction", "点击插屏视频"},
    {&VideoEvents::onReadyAction, "onVideoReadyAction", "激励视频缓存成功"},
    {&VideoEvents::onCompleteAction, "onVideoCompleteAction", "激励视频播放完成"},
    {&VideoEvents::onClickCloseAction, "OnVideoClickCloseAction", "激励视频播放关闭"},
    {&VideoEvents::onClickOpenAction, "onVideoClickOpenAction", ""},
    {&VideoEvents::onFailAction, "OnReadyFailAction", "激励视频缓存失败"},
};

}  // namespace

void Main::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Link("screen", &Main::mScreen);
    schema.Link("tip", &Main::mTipObj);
    schema.Link("log", &Main::m_log);
}
REGISTER_COMPONENT(Main);

void Main::OnCreate() {
    mScreen->SetParent(&ui::Root::GetOrCreate());
    for (const auto& button : kButtons) {
        // The captured reference stays valid because `kButtons` has static storage. The label is
        // set before the call, and the text of a resulting event replaces it in a later frame.
        On(button.Handler, [this, &button] {
            m_log->SetText(button.Text);
            (PlixaADManager::Instance().*button.Call)();
        });
    }
    // Not in `kButtons`, because it checks the ready flag before it calls the manager.
    On("ShowVideo", &Main::ShowVideo);
    On("OnButtonOK", Engine::Quit);
    On("OnButtonCancel", [this] { mTipObj->SetActive(false); });
}

void Main::OnDestroy() {
    // The screen has been under the UI root since `OnCreate`, so it is destroyed explicitly here.
    if (mScreen) mScreen->Destroy();
}

void Main::OnFirstFrame() {
    mTipObj->SetActive(false);
    PlixaADManager::Instance().Init();
    ListenToAdverts();
}

void Main::ListenToAdverts() {
    for (const auto& event : kEvents) {
        const Callback show{this, [this, &event] {
                                Log::Info("Main {}", event.Handler);
                                if (!event.Text.empty()) m_log->SetText(event.Text);
                                // Events are told apart by address, and only this one unlocks
                                // `ShowVideo`.
                                if (event.Source == &VideoEvents::onReadyAction) m_isViedoReady = true;
                            }};
        // This handler runs on the thread that raises the event, so it only queues `show` for the
        // main one. It holds a copy, as the local `show` ends with each pass of the loop.
        event.Source->Add([show] { MainThreadCall::SafeCallback(show); });
    }
}

void Main::OnFrame() {
    if (Input::WasPressed(EKey::Back)) mTipObj->SetActive(true);
    PlixaADManager::Instance().Update();
}

void Main::ShowVideo() {
    if (!m_isViedoReady) return m_log->SetText("激励视频没有缓存或者正在缓存");
    PlixaADManager::Instance().ShowVideoView();
}

void Main::OnError(int code, std::string_view description) {
    Log::Info("OnError code:{} dec:{}", code, description);
}

void Main::OnStateChange(int state, std::string_view description) {
    Log::Info("OnStateChange state:{} dec:{}", state, description);
}

}  // namespace brisolet
