/*
 * Checks the bridge between the game and the advert SDK from both sides: which calls reach the
 * host and in what order, and which events and answers come back. The fixture installs a recording
 * host and starts the manager, so the host already holds the calls of the start when a test
 * begins. TakeCalls hands over what was recorded and empties it, and tests that care about later
 * calls alone use it first.
 */
#include <gtest/gtest.h>

#include "publisher/ads/ad_events.h"
#include "publisher/ads/android_ads.h"
#include "publisher/ads/other_platforms.h"
#include "publisher/ads/permissions.h"
#include "support/log_capture.h"
#include "support/recording_host.h"

namespace brisolet::PlixaAds {
namespace {

using Calls = std::vector<std::string>;

class AdBridge : public testing::Test {
protected:
    // The seats are set before Init and come back in the recorded calls: 11 with the banner, 22
    // with the block and 33 with the video.
    AdBridge() {
        Settings::Set("ads.banner_seat", "11");
        Settings::Set("ads.block_seat", "22");
        Settings::Set("ads.video_seat", "33");
        mAds.Init();
    }

    // Members are initialised in this order and before the constructor's body, so the recording
    // host is in place when the manager is fetched and started.
    RecordingHost& mHost = Port<HostBridge>::Provide<RecordingHost>();
    PlixaADManager& mAds = PlixaADManager::Instance();
};

TEST_F(AdBridge, EachKindOfAdvertRegistersItsListenerBeforeItsFirstCallOnly) {
    mAds.ShowVideoView();
    mAds.CacheVideo();
    mAds.SetBannerPosition(1, 2, 3, 4);
    mAds.ShowBannerView();
    mAds.SetBannerHeight(90);
    mAds.HideBannerView();
    mAds.ShowBlockView();
    // Each listener appears once, ahead of the first call of its kind. CacheVideo comes second
    // among the video calls and so adds none.
    EXPECT_EQ(mHost.TakeCalls(),
              (Calls{"new com.tromb.plixaadbridge.PlixaADBridge", "InitSdk", "setVideoListener", "showVideoView 33",
                     "CacheVideo 33", "setBannerListener", "SetBannerPosition 1 2 3 4", "showBannerView 2 11",
                     "SetBannerViewHeight 90", "hideBannerView", "setBlockListener", "showBlockView 22"}));
}

// Of the four names one is an exact match. "OnReady" differs in its first letter alone and
// "OnReadyFail" merely begins like it, and neither may raise the event.
TEST_F(AdBridge, OnlyAListenersExactMethodNameRaisesItsEvent) {
    int ready = 0;
    mAds.CacheVideo();
    VideoEvents::onReadyAction.Add([&] { ++ready; });
    for (const char* method : {"onComplete", "onReady", "OnReady", "OnReadyFail"}) {
        mHost.Raise("com.tromb.plixaadbridge.VideoListener", method);
    }
    EXPECT_EQ(ready, 1);
}

TEST_F(AdBridge, TheAnswerToItsOwnPermissionRequestStartsTheSdkAgain) {
    mHost.TakeCalls();
    android::ActivityListener::onRequestPermissionsResult(7, "phone", "0");
    EXPECT_EQ(mHost.TakeCalls(), Calls{});
    // Code 1024 marks the bridge's own request, unlike the 7 above. The SDK starts again even
    // though the second permission is refused, and on the same bridge object, as no "new" is
    // recorded.
    android::ActivityListener::onRequestPermissionsResult(1024, "phone;storage", "0;-1");
    EXPECT_EQ(mHost.TakeCalls(), Calls{"InitSdk"});
}

// Codes without a text, such as -1 and 10008, give an empty string but are remembered all the
// same. 11000 and 11001 share one text, so the code is what tells them apart.
TEST_F(AdBridge, AnErrorCodeIsNamedInTheSdksWordsAndRemembered) {
    android::AndroidAds ads;
    const struct {
        int code;
        std::string_view text;
    } cases[] = {
        {-1, ""},        {0, "成功"}, {10009, "已经展示或展示被覆盖"}, {11000, "返回数据异常"}, {11001, "返回数据异常"},
        {11004, "超时"}, {10008, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(ads.GetErrorStr(static_cast<ErrorCode>(c.code)), c.text) << c.code;
        EXPECT_EQ(ads.m_iCurrentErrorCode, c.code);
    }
}

// Six calls, yet three log lines: the phone logs its start but stays silent on ShowVideoView, and
// CacheVideo throws on both.
TEST_F(AdBridge, OtherPlatformsOnlyLogOrRefuse) {
    const LogCapture log;
    WinPlixaAD desktop;
    ios::IOSPlixaAD phone;
    for (IPlixaAds* ads : std::initializer_list<IPlixaAds*>{&desktop, &phone}) {
        ads->InitSDK();
        ads->ShowVideoView();
        EXPECT_THROW(ads->CacheVideo(), Unsupported);
    }
    EXPECT_EQ(log.Lines, (Calls{"WinPlixaAD InitSDK", "WinPlixaAD ShowVideoView", "开始初始化 InitSDK"}));
}

}  // namespace
}  // namespace brisolet::PlixaAds
