/*
 * Offers gold for watching a video, a limited number of times. Offer decides whether the window
 * opens, the first frame fills in the reward, the confirm button plays the video, and OnVideoDone
 * pays out and closes. VideoFreeGoldTime ties the ends together: AddVideoGold raises it and Offer
 * checks it.
 */
#include "store/upgrade/free_gold_wnd.h"

#include "data/player_data_manager.h"
#include "engine/motion/tween.h"
#include "shell/guide/guide_manager.h"
#include "shell/guide/level_guide_manager.h"
#include "shell/main_script.h"
#include "shell/ui_helper.h"
#include "store/resources_wnd.h"
#include "store/reward_wnd.h"
#include "store/upgrade/exchange_gold_wnd.h"
#include "store/upgrade/upgrade_offer.h"
#include "ui/layout/grid.h"

namespace brisolet {
namespace {

// Measured against VideoFreeGoldTime, which is a count of videos and not a time: 0 to 3 let the
// offer through, 4 stops it.
constexpr int kVideosPerDay = 4;
constexpr int kWorthInDiamonds = 20;

}  // namespace

void FreeGoldWnd::Offer() {
    if (!MainScript::PlayVideoIsReady() || MainScript::mVideoType != 0) return;
    if (Player().UserAttrib().VideoFreeGoldTime >= kVideosPerDay) return;
    if (LevelGuideManager::Instance().IsGuideRunning() || GuideManager::Instance().IsGuideRunning()) return;
    Window<FreeGoldWnd>::Open();
}

void FreeGoldWnd::OnCreate() {
    mItemGrid = Find<ui::Grid>("AnchorCenter/Grid");
    mItemControl = mItemGrid->Find("ItemControl");
    mEffect = Find("AnchorCenter/Effect");
    mItemControl->SetActive(false);
    Tween::AfterRealTime(this, 0.2f, [this] { mEffect->SetActive(true); });
    mButtonCancel = Find("AnchorCenter/ButtonCancel");
    RewardWnd::ShowCancelLater(*mButtonCancel);
    On("OnClickButtonConfirm", [] { MainScript::PlayVideo("FreeGold", {Owner::Program(), OnVideoDone}); });
    On("OnClickButtonCancel", &FreeGoldWnd::OnClickButtonCancel);
}

void FreeGoldWnd::OnFirstFrame() {
    // The gold is worth the same in diamonds in each restaurant: at a rate of 10 it comes to 200.
    BindRewardBase({.Gold = kWorthInDiamonds * UpgradeOffer::ExchangeRate()});
}

void FreeGoldWnd::BindRewardBase(RewardBase reward) {
    mRewardBase = std::move(reward);
    RewardWnd::ShowCells(mRewardBase, *mItemGrid, *mItemControl);
}

void FreeGoldWnd::OnVideoDone() {
    // The payout has to come before Close, since the reward is a member of the window.
    Window<FreeGoldWnd>::IfOpen(&FreeGoldWnd::AddVideoGold);
    Window<FreeGoldWnd>::Close();
    ResourcesWnd::Refresh();
    Window<ExchangeGoldWnd>::Close();
}

void FreeGoldWnd::AddVideoGold() {
    ++Player().UserAttrib().VideoFreeGoldTime;
    RewardWnd::Grant(&mRewardBase);
}

void FreeGoldWnd::OnClickButtonCancel() {
    mEffect->SetActive(false);
    Window<FreeGoldWnd>::Close();
}

}  // namespace brisolet
