/*
 * Gives a fixed row of five rewards, one for each video, with a cooldown between them.
 * VideoDianShiCount drives it all: it is the number of rewards taken and also the index of the
 * next one. Init draws the row from it, OnFrame keeps the countdown going, and AddVideoReward pays
 * the next reward, raises the count and draws again.
 */
#include "store/video/dian_shi_wnd.h"

#include "data/consts.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "shell/main_script.h"
#include "shell/ui_helper.h"
#include "store/claims.h"
#include "store/reward_wnd.h"
#include "ui/label.h"
#include "ui/layout/grid.h"

namespace brisolet {
namespace {

constexpr int kRewardsPerDay = 5;
constexpr int kFirstRewardId = 82;

// Turns count from 0, so the five rewards are rows 82 to 86.
const RewardBase* RewardOfTurn(int turn) {
    return RewardBaseManager::Instance().GetItem(kFirstRewardId + turn);
}

Ticks TimeToNextVideo() {
    // Time left until the next video, in ticks; zero or less means that it can be watched now.
    return DateTime(Player().UserAttrib().VideoDianShiTime) - DateTime::Now() + Consts::VIDEO_DIANSHI_CD;
}

bool HasTurnsLeft() {
    return Player().UserAttrib().VideoDianShiCount < kRewardsPerDay;
}

}  // namespace

void DianShiWnd::OnCreate() {
    mItemGrid = Find<ui::Grid>("AnchorCenter/Grid");
    mItemControl = mItemGrid->Find("ItemControl");
    mButtonVideo = Find("AnchorCenter/ButtonVideo");
    mEffect = Find("AnchorCenter/ButtonVideo/Effect");
    mLabelTip = Find<ui::Label>("AnchorCenter/LabelTip");
    mLabelTime = Find<ui::Label>("AnchorCenter/ButtonVideo/Label");
    mItemControl->SetActive(false);
    On("OnClickButtonVideo", &DianShiWnd::OnClickButtonVideo);
    On("OnClickButtonClose", Window<DianShiWnd>::Close);
}

void DianShiWnd::Init() {
    mLabelTip->SetLocalized("每{0}分钟可领取一个额外奖励，每日可领取{1}个额外奖励！",
                            Consts::VIDEO_DIANSHI_CD / kTicksPerMinute, kRewardsPerDay);
    const int taken = Player().UserAttrib().VideoDianShiCount;
    mItemGrid->Clear();
    for (int turn = 0; turn < kRewardsPerDay; ++turn) {
        const Object& cell = mItemGrid->AddRow(*mItemControl);
        if (const RewardBase* reward = RewardOfTurn(turn)) UIHelper::SetRewardLiBao(*reward, cell, true);
        // With two taken, turns 0 and 1 are ticked, turn 2 has the effect, and 3 and 4 are faded.
        // With all five taken, none has the effect.
        At(cell, "ToggleItem")->SetActive(turn < taken);
        At(cell, "Effect")->SetActive(turn == taken);
        if (turn > taken) At(cell, "ButtonVideo/Background")->SetOpacity(0.8f);
    }
    mButtonVideo->SetActive(HasTurnsLeft());
}

void DianShiWnd::OnFrame() {
    const Ticks left = TimeToNextVideo();
    // During the cooldown the button stays in view and shows the countdown; OnClickButtonVideo is
    // what ignores the click.
    mEffect->SetActive(left <= 0);
    mLabelTime->SetText(left <= 0 ? Localize("观看视频") : CountdownText(left));
}

void DianShiWnd::OnClickButtonVideo() {
    if (TimeToNextVideo() <= 0 && HasTurnsLeft()) MainScript::PlayVideo("DianShi", {this, &DianShiWnd::AddVideoReward});
}

void DianShiWnd::AddVideoReward() {
    // Checked again when the video ends, so that the count can't pass the last reward.
    if (!HasTurnsLeft()) return;
    auto& user = Player().UserAttrib();
    user.VideoDianShiTime = Now();
    // The count is raised after its old value has picked the reward: at 2 it pays row 84 and
    // becomes 3. Init comes after that, to draw the new state.
    RewardWnd::Grant(RewardOfClaim("DianShiWnd", kFirstRewardId + user.VideoDianShiCount++));
    Init();
}

}  // namespace brisolet
