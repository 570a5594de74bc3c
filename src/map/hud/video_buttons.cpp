/*
 * Runs the HUD's video offers: diamonds from its own button, and the marks that show when the
 * lollipop, television and draw videos can be watched. A press plays the diamond video, and its
 * callback pays the reward, counts it for the day and starts the wait before the next one. The
 * regular update reads that wait and the daily counts back to decide what shows. Channels with a
 * mVideoType other than 0 skip everything but the diamond video.
 */
#include "data/consts.h"
#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/random.h"
#include "map/hud/in_game_main_wnd.h"
#include "map/map_rules.h"
#include "publisher/tromb_game_sdk.h"
#include "shell/main_script.h"
#include "shell/reports.h"
#include "shell/ui_helper.h"
#include "store/resources_wnd.h"
#include "store/reward_wnd.h"

namespace brisolet {
namespace {

constexpr int kDiamondVideosADay = 10;
constexpr int kLollipopVideosADay = 10;
constexpr int kTelevisionVideosADay = 5;

/// Some channels get the diamond video alone, with a smaller reward.
bool HasAllVideoOffers() {
    return MainScript::mVideoType == 0;
}

// VideoCount3 counts the diamond videos watched; ResetVideoCounts sets it back to zero when a new
// day begins.
bool HasDiamondVideosLeft() {
    return Player().UserAttrib().VideoCount3 < kDiamondVideosADay;
}

/// The fewest and the most diamonds on those channels.
std::pair<int, int> SmallerDiamondRange() {
    const auto* settings = DefaultSettingBaseManager::Instance().GetItem(1);
    // Two entries are read from the list, so a shorter one falls back to 1 and 2.
    if (TrombGameSDK::mSubChannel == "huawei" && settings && settings->FreeDiamond.size() > 1) {
        return {settings->FreeDiamond[0], settings->FreeDiamond[1]};
    }
    return {1, 2};
}

// Must run before VideoCount3 goes up, because a count of zero is how it knows the day's first
// video, which pays a fixed 4.
int DrawDiamonds() {
    constexpr int kFirstOfTheDay = 4;
    constexpr int kFewest = 2;
    constexpr int kMostAsARule = 3;
    constexpr int kMost = 6;
    constexpr int kRedrawPercent = 90;
    if (!HasAllVideoOffers()) {
        const auto [fewest, most] = SmallerDiamondRange();
        // The upper bound of Range is not drawn itself, hence the added one: for 1 and 2 it is
        // called with 1 and 3.
        return Random::Range(fewest, most + 1);
    }
    if (Player().UserAttrib().VideoCount3 == 0) return kFirstOfTheDay;
    const int drawn = Random::Range(kFewest, kMost + 1);
    // The first draw gives 2 to 6. A 4, 5 or 6 is drawn again from 2 and 3 in 90 of 100 cases.
    // With even draws a high number comes first in 60 of 100 cases and survives in 6, which leaves
    // 2 for each of 4, 5 and 6, and 47 each for 2 and 3.
    const bool redraws = drawn > kMostAsARule && Random::Range(0, 100) < kRedrawPercent;
    return redraws ? Random::Range(kFewest, kMostAsARule + 1) : drawn;
}

}  // namespace

void InGameMainWnd::FindVideoWidgets() {
    mButtonVideo = mSideButtons->Find("Grid2/ButtonVideo");
    mLabelButtonVideo = mButtonVideo->Find<ui::Label>("Label");
    mLabelButtonVideoReward = mButtonVideo->Find<ui::Label>("Background/SpriteIcon/Label");
    mButtonVideoIcon = mButtonVideo->Find("Background/SpriteIcon");
    mButtonDianShi = mSideButtons->Find("Grid2/ButtonDianShi");
    mButtonChouJiang = mSideButtons->Find("Grid2/ButtonChouJiang");
    mHightDianShi = mButtonDianShi->Find("Effect");
    mHightChouJiang = mButtonChouJiang->Find("Effect");
    // Replaces the 30 seconds the field starts with.
    ButtonVideo_CD = UIHelper::GetFreeDiamondVedioCD();
    On("OnClickButtonVideo", &InGameMainWnd::OnClickButtonVideo);
}

void InGameMainWnd::InitVideoButton() {
    if (!HasAllVideoOffers()) {
        const auto [fewest, most] = SmallerDiamondRange();
        // Shows the same range DrawDiamonds draws from, so the label and the payout agree.
        mLabelButtonVideoReward->SetText(fmt::format("{} ~ {}", fewest, most));
    }
    mButtonVideo->SetActive(MainScript::PlayVideoIsReady() && HasDiamondVideosLeft());
    // These conditions only hide the two buttons; nothing here shows them again when the
    // conditions change.
    if (!Player().CheckLevelFinished(Consts::VIDEO_UNLOCK_LEVEL) || !MainScript::IsSupportPlayVideo() ||
        !HasAllVideoOffers()) {
        mButtonChouJiang->SetActive(false);
        mButtonDianShi->SetActive(false);
    }
    MainScript::LoadInterstitial();
}

// Positive while the wait lasts. With a wait of 30 seconds and a reward paid 12 seconds ago, 18
// seconds are left.
Ticks InGameMainWnd::VideoCooldownLeft() const {
    return UIHelper::mButtonVideoDelay + ButtonVideo_CD - Now();
}

void InGameMainWnd::UpdateVideoButton() {
    const Ticks left = VideoCooldownLeft();
    mButtonVideoIcon->SetActive(left <= 0);
    if (left > 0) {
        // 95 seconds read "01:35". Fractions are cut off, so the last second reads "00:00" while a
        // press is still refused.
        mLabelButtonVideo->SetText(
            fmt::format("{:02}:{:02}", left / kTicksPerMinute % 60, left / kTicksPerSecond % 60));
    } else {
        mLabelButtonVideo->SetLocalized("免费");
    }

    // The label above is renewed on every call, but the availability of videos only when this
    // check allows it.
    if (!UIHelper::CheckVideoIsReadyDelay()) return;
    const bool ready = MainScript::PlayVideoIsReady();
    mButtonVideo->SetActive(ready && HasDiamondVideosLeft());
    if (HasAllVideoOffers()) UpdateVideoMarks(ready);
}

void InGameMainWnd::UpdateVideoMarks(bool ready) {
    const auto& user = Player().UserAttrib();
    ShowLollipopCount();
    mCakeVideo->SetActive(ready && Lollipops::Count() < Lollipops::Capacity() &&
                          user.VideoCount5 < kLollipopVideosADay);

    const bool hasTelevisionLeft = user.VideoDianShiCount < kTelevisionVideosADay;
    if (!MainScript::IsSupportPlayVideo() || !hasTelevisionLeft) mButtonDianShi->SetActive(false);
    // Both buttons are hidden by now if videos are not supported, so their marks need no update.
    if (!MainScript::IsSupportPlayVideo()) return mButtonChouJiang->SetActive(false);
    // The television needs a ready video, a place in today's count and a finished wait; the draw
    // below has no daily count here.
    mHightDianShi->SetActive(ready && hasTelevisionLeft && Now() - user.VideoDianShiTime >= Consts::VIDEO_DIANSHI_CD);
    mHightChouJiang->SetActive(ready && Now() - user.VideoChouJiangTime >= UIHelper::GetVideoChouJiangCD());
}

void InGameMainWnd::OnClickButtonVideo() {
    if (VideoCooldownLeft() > 0) return;
    const auto reward = [] {
        // The reward may come after the HUD has closed, so the window is looked up again instead
        // of being captured. The resources are refreshed afterwards to show the new sum.
        Window<InGameMainWnd>::IfOpen(&InGameMainWnd::AddVideoZuan);
        ResourcesWnd::Refresh();
    };
    MainScript::PlayVideo("FreeDiamond", {MainScript::Instance.Get(), reward});
}

void InGameMainWnd::AddVideoZuan() {
    mButtonVideo->SetActive(false);
    mCakeVideo->SetActive(false);
    const int diamonds = DrawDiamonds();
    PlayerDataHelper::AddZuan(diamonds);
    ++Player().UserAttrib().VideoCount3;
    // Saved after both the diamonds and the count have changed, so the two are stored together.
    Player().Save();
    Window<RewardWnd>::Open()->BindRewardBase({.Dimond = diamonds});
    // Starts the wait that VideoCooldownLeft measures.
    UIHelper::mButtonVideoDelay = Now();
    ReportDiamondsGained("看视频", diamonds);
}

}  // namespace brisolet
