/*
 * Grants rewards and shows them, with an optional video that adds further copies. Grant changes
 * and saves the player's data before the window opens, so closing the window at once loses
 * nothing. BindRewardBase fills the window, and a watched video leads through AddVideoReward back
 * to BindRewardBase with the larger total.
 */
#include "store/reward_wnd.h"

#include <algorithm>

#include "data/player_data_manager.h"
#include "engine/motion/tween.h"
#include "shell/main_script.h"
#include "shell/ui_helper.h"
#include "store/resources_wnd.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/sound.h"

namespace brisolet {
namespace {

constexpr float kEffectDelay = 0.2f;
constexpr float kCancelDelay = 2;
constexpr float kCancelGrowSeconds = 0.2f;

}  // namespace

void RewardWnd::Grant(const RewardBase* reward) {
    Player().AddRewardBase(reward);
    Player().Save();
    if (reward) Window<RewardWnd>::Open()->BindRewardBase(*reward);
    ResourcesWnd::Refresh();
}

void RewardWnd::GrantForShare(int shareId, const RewardBase* reward) {
    auto& rewarded = Player().UserAttrib().ShareGot;
    if (std::ranges::count(rewarded, shareId) > 0) return;
    // Recorded before Grant, whose save then stores the share and its reward together. A null
    // reward still uses the share up.
    rewarded.push_back(shareId);
    Grant(reward);
}

void RewardWnd::OnCreate() {
    mItemGrid = Find<ui::Grid>("AnchorCenter/Grid");
    mItemControl = Find("AnchorCenter/Grid/ItemControl");
    mEffect = Find("AnchorCenter/Effect");
    mButtonCancel = Find("AnchorCenter/ButtonCancel");
    mButtonVideo = Find("AnchorCenter/ButtonVideo");
    mButtonConfirm = Find("AnchorCenter/ButtonConfirm");
    mButtonVideoLabel = Find<ui::Label>("AnchorCenter/ButtonVideo/Label");
    mLabelHuoDongTitle = Find<ui::Label>("AnchorCenter/LabelHuoDongTitle");
    mSound = Get<ui::SoundPlayer>();
    for (const auto& object : {mItemControl, mButtonCancel, mButtonVideo}) object->SetActive(false);
    mLabelHuoDongTitle->SetActive(false);
    Tween::AfterRealTime(this, kEffectDelay, [this] { mEffect->SetActive(true); });

    On("OnClickButtonConfirm", &RewardWnd::OnClickButtonConfirm);
    On("OnClickButtonCancel", &RewardWnd::Dismiss);
    On("OnClickButtonVideo", &RewardWnd::OnClickButtonVideo);
}

void RewardWnd::BindRewardBase(const RewardBase& reward, int doubleType, std::string_view huodongRemark) {
    mDoubleType = doubleType;
    mRewardBase = reward;
    ShowCells(mRewardBase, *mItemGrid, *mItemControl);

    // The video button takes the place of the confirm button, so when no video is ready the player
    // can still confirm the plain reward.
    const bool offersVideo = mDoubleType > kPlain && MainScript::PlayVideoIsReady() && MainScript::mVideoType == 0;
    mButtonConfirm->SetActive(!offersVideo);
    mButtonVideo->SetActive(offersVideo);
    if (offersVideo) OfferVideo();

    if (huodongRemark.empty()) return;
    mLabelHuoDongTitle->SetActive(true);
    mLabelHuoDongTitle->SetText(huodongRemark);
}

void RewardWnd::ShowCells(const RewardBase& reward, ui::Grid& grid, const Object& cellTemplate) {
    UIHelper::FillRewardLiBao(reward, grid, cellTemplate, true);
    const int cells = grid.RowCount();
    // Two cells are drawn at 1.5 in lines of three, six at 1 in lines of three, and seven at 0.7
    // in lines of four.
    grid.GetObject().SetLocalScale(cells < 3 ? 1.5f : cells < 7 ? 1 : 0.7f);
    grid.SetPerLine(cells < 7 ? 3 : 4);
    grid.Reposition();
}

void RewardWnd::ShowCancelLater(Object& button) {
    button.SetActive(false);
    Tween::AfterRealTime(button, kCancelDelay, [&button] {
        button.SetActive(true);
        button.SetLocalScale(Vec3(0));
        Tween::Scale(button, Vec3(1), kCancelGrowSeconds).InRealTime();
    });
}

void RewardWnd::OfferVideo() {
    mButtonVideoLabel->SetLocalized(mDoubleType == kTriple ? "三倍奖励" : "双倍奖励");
    ShowCancelLater(*mButtonCancel);
}

void RewardWnd::AddVideoReward() {
    // The flag makes a second report of a watched video add nothing.
    if (std::exchange(isVideoDouble, true)) return;
    // Read now, because BindRewardBase below sets the double type back to kPlain, which also keeps
    // the video from being offered again.
    const bool triple = mDoubleType == kTriple;
    // The opener has granted the first copy. For a triple of 50 gold this adds 50 twice, and the
    // window then shows 150.
    Player().AddRewardBase(&mRewardBase);
    if (triple) Player().AddRewardBase(&mRewardBase);
    Player().Save();
    BindRewardBase(triple ? UIHelper::RewardBaseTriple(mRewardBase) : UIHelper::RewardBaseDouble(mRewardBase));
    if (mSound) mSound->Play();
}

void RewardWnd::Dismiss() {
    mEffect->SetActive(false);
    Window<RewardWnd>::Close();
}

void RewardWnd::OnClickButtonConfirm() {
    Dismiss();
    ConfirmHandler.CallOnce();
}

void RewardWnd::OnClickButtonVideo() {
    // Captures nothing of the window and belongs to the program, so it can run after the window
    // has closed; then it refreshes the bar and adds no copies.
    const auto watched = [] {
        Window<RewardWnd>::IfOpen(&RewardWnd::AddVideoReward);
        ResourcesWnd::Refresh();
    };
    MainScript::PlayVideo(mDoubleType == kTriple ? "AchievementTriple" : "DoubleDaily", {Owner::Program(), watched});
}

}  // namespace brisolet
