/*
 * Runs a wheel of ten prizes that can be spun for a video once its cooldown has passed. The first
 * frame makes sure the wheel is complete and draws it, and OnFrame switches between the button and
 * the countdown. AddVideoReward settles the prize, the cooldown and the next wheel at once; the
 * spin that follows is only for show and leads to the reward window.
 */
#include "store/video/chou_jiang_wnd.h"

#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "shell/main_script.h"
#include "shell/ui_helper.h"
#include "store/resources_wnd.h"
#include "store/reward_wnd.h"
#include "ui/label.h"

namespace brisolet {
namespace {

constexpr int kSlots = 10;
constexpr float kSpinStartDegrees = 4000;
constexpr float kSpinSeconds = 5;

/// Null when the wheel isn't complete or the slot's rows are missing.
const RewardBase* PrizeIn(int slot) {
    const auto& ids = Player().UserAttrib().ChouJiangIds;
    const ChouJiangBase* prize = ids.size() >= kSlots ? ChouJiangBaseManager::Instance().GetItem(ids[slot]) : nullptr;
    return prize ? RewardBaseManager::Instance().GetItem(prize->Reward) : nullptr;
}

Ticks TimeToNextSpin() {
    // Zero or less means ready. With a cooldown of 30 minutes, ten minutes after a spin leave 20,
    // and forty minutes after it give -10.
    return DateTime(Player().UserAttrib().VideoChouJiangTime) - DateTime::Now() + UIHelper::GetVideoChouJiangCD();
}

}  // namespace

void ChouJiangWnd::OnCreate() {
    mButtonClose = Find("AnchorCenter/ButtonClose");
    for (int slot = 0; slot < kSlots; ++slot) {
        mItemControl[slot] = Find(fmt::format("AnchorCenter/Grid/ItemControl ({})", slot + 1));
    }
    mButtonVideo = Find("AnchorCenter/ButtonVideo");
    mGameObjectZhen = Find("AnchorCenter/GameObjectZhen");
    mLabelTime = Find<ui::Label>("AnchorCenter/LabelTime");
    On("OnClickButtonVideo", &ChouJiangWnd::OnClickButtonVideo);
    On("OnClickButtonClose", Window<ChouJiangWnd>::Close);
}

void ChouJiangWnd::OnFirstFrame() {
    // A short wheel is drawn anew, and so, once more, is one that names a prize the tables no longer have.
    if (Player().UserAttrib().ChouJiangIds.size() < kSlots) Player().ResetChouJiangReward();
    int slot = 0;
    while (slot < kSlots && PrizeIn(slot)) ++slot;
    if (slot < kSlots) Player().ResetChouJiangReward();
    for (slot = 0; slot < kSlots; ++slot) {
        if (const RewardBase* prize = PrizeIn(slot)) UIHelper::SetRewardLiBao(*prize, *mItemControl[slot], true);
    }
}

void ChouJiangWnd::OnFrame() {
    const Ticks left = TimeToNextSpin();
    mButtonVideo->SetActive(left <= 0);
    mLabelTime->SetActive(left > 0);
    if (left > 0) mLabelTime->SetText(CountdownText(left));
}

void ChouJiangWnd::OnClickButtonVideo() {
    if (TimeToNextSpin() <= 0) MainScript::PlayVideo("ChouJiang", {this, &ChouJiangWnd::AddVideoReward});
}

void ChouJiangWnd::AddVideoReward() {
    // The slot has to stay within 0 to 9, as it picks both the prize and the needle's angle.
    const int slot = Random::Range(0, kSlots);
    const RewardBase* prize = PrizeIn(slot);
    // Leaves before the time is set, so a missing prize doesn't start the cooldown.
    if (!prize) return;
    Player().AddRewardBase(prize);
    Player().UserAttrib().VideoChouJiangTime = Now();
    // The prize has to be read before this, which replaces the ids it was found by. The cells
    // aren't redrawn, so the needle still stops at the prize that was granted.
    Player().ResetChouJiangReward();
    Player().Save();

    mButtonVideo->SetActive(false);
    // Keeps the player from closing the window until the needle has stopped.
    mButtonClose->SetActive(false);
    // For slot 3 the needle turns from 4000 to -108 degrees, a little over eleven rounds, slowing
    // towards the end.
    Tween::Value(this, kSpinStartDegrees, static_cast<float>(rotateZ[slot]), kSpinSeconds,
                 [this](float degrees) { mGameObjectZhen->SetLocalAngle(degrees); })
        .SetEase(EEase::OutCubic)
        .OnComplete([this, prize] {
            mButtonClose->SetActive(true);
            Window<RewardWnd>::Open()->BindRewardBase(*prize);
            // Refreshed only now, though the prize was credited before the spin began.
            ResourcesWnd::Refresh();
        });
    // Timed for the end of the cooldown, which is converted from ticks to seconds.
    MainScript::ScheduleNotification(2, UIHelper::GetVideoChouJiangCD() / kTicksPerSecond,
                                     Localize("您有一个免费奖励可以领取！"));
}

}  // namespace brisolet
