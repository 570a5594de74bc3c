/*
 * Runs the event windows in which points on a bar unlock boxes. `Init` draws the bar and the boxes
 * from the player's event data, and each row is named after its box's index, from which a tap
 * finds the milestone and reward. `GotList` holds a taken flag per box, set before the reward is
 * granted and saved. Subclasses differ only in their close function and in whether ticks outlast a
 * drop in points.
 */
#include "store/events/event_progress_wnd.h"

#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/strings.h"
#include "map/hud/in_game_main_wnd.h"
#include "store/claims.h"
#include "ui/controls/slider.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/sprite.h"
#include "ui/tweens.h"

namespace brisolet {

void EventProgressWnd::OnCreate() {
    mLabelButtonName = Find<ui::Label>("AnchorCenter/ButtonConfirm/Label");
    mLabelContent = Find<ui::Label>("AnchorCenter/LabelContent");
    mSlider = Find<ui::ProgressBar>("AnchorCenter/Slider/SliderLevel");
    mLabelSlider = Find<ui::Label>("AnchorCenter/Slider/SliderLevel/GameObject/SpriteLabel/Label");
    mSpriteIcon = Find<ui::Sprite>("AnchorCenter/SpriteIcon");
    mGridLiBao = Find<ui::Grid>("AnchorCenter/Slider/Grid");
    mSliderLiBao = mGridLiBao->Find("SliderLiBao");
    mSpriteTip = Find("AnchorCenter/Slider/SpriteTip");
    mGridSpriteTip = mSpriteTip->Find<ui::Grid>("Grid");
    mItemControlTip = mSpriteTip->Find("Grid/ItemControl");
    mEffect = Find("AnchorCenter/Effect");
    // The last two are the patterns that grid rows are made from; the first two appear on a claim
    // and on a tap.
    for (const auto& part : {mEffect, mSpriteTip, mSliderLiBao, mItemControlTip}) part->SetActive(false);
    On("OnClickButtonLiBao", &EventProgressWnd::OnClickButtonLiBao);
    On("OnClickButtonClose", mClose);
    On("OnClickButtonConfirm", [this] {
        if (mHuoDongBase) mClose();
    });
}

void EventProgressWnd::Init() {
    if (!mHuoDongBase) return;
    const HuoDongBase& event = *mHuoDongBase;
    HuoDongData& progress = Player().GetHuoDongData(event.ID);
    mLabelContent->SetLocalized(event.Desc);
    mSpriteIcon->SetSprite(event.Icon);
    mSpriteIcon->UseNaturalSize();
    mSlider->SetValue(progress.COUNT, event.MaxCount);
    mLabelSlider->SetNumber(progress.COUNT);

    // Must come before the boxes are drawn, since `AddBox` indexes the flags unchecked. Two flags
    // and five targets gain three zeros, meaning not taken; a longer list is never cut.
    progress.GotList.resize(std::max(progress.GotList.size(), event.Target.size()));
    mGridLiBao->Clear();
    for (size_t index = 0; index < event.Target.size(); ++index) AddBox(index);
}

void EventProgressWnd::AddBox(size_t index) {
    constexpr float kGrowthPerBox = 0.1f;
    const HuoDongData& progress = Player().GetHuoDongData(mHuoDongBase->ID);
    const int points = mHuoDongBase->Target[index];
    const bool reached = progress.COUNT >= points;
    const bool taken = progress.GotList[index] >= 1;

    const Object& box = mGridLiBao->AddRow(*mSliderLiBao, std::to_string(index));
    // Each box is a bar of its own, set to its milestone out of the same maximum as the main bar:
    // 30 of 120 is a quarter of the way.
    At<ui::ProgressBar>(box, ".")->SetValue(points, mHuoDongBase->MaxCount);
    const auto button = At(box, "GameObject/ButtonLiBao");
    const auto picture = At(*button, "Background");
    // Later boxes are drawn larger, by a tenth per index: the first keeps its size and the fourth
    // gets 1.3 times.
    picture->SetLocalScale(picture->LocalScale() * (1 + kGrowthPerBox * static_cast<float>(index)));
    At<ui::Label>(*button, "SpriteLabel/Label")->SetNumber(points);
    // Points can fall below a milestone after its box was taken. The tick then depends on
    // `mKeepsTicks`, but the box doesn't glow again either way.
    At(*button, "Checkmark")->SetActive(taken && (reached || mKeepsTicks));
    At(*button, "Effect")->SetActive(reached && !taken);
}

void EventProgressWnd::OnClickButtonLiBao(Object& button) {
    const HuoDongBase& event = *mHuoDongBase;
    HuoDongData& progress = Player().GetHuoDongData(event.ID);
    // The row that bears the index as its name is two levels above the button. A name that isn't a
    // number yields no index, and the tap is ignored.
    const auto index = ParseNumber<size_t>(At(button, "../..")->Name());
    // All three lists are indexed below, so the shortest one sets the limit: with five targets and
    // four rewards, the fifth box doesn't react.
    const size_t boxes = std::min({progress.GotList.size(), event.Target.size(), event.Reward.size()});
    if (!index || *index >= boxes) return;
    Log::Info("i={}", *index);
    const RewardBase* reward = RewardBaseManager::Instance().GetItem(event.Reward[*index]);
    if (!reward) return;

    const bool reached = progress.COUNT >= event.Target[*index];
    // The first tap on an unreached box opens the tip, and the next tap on an unreached or taken
    // box closes it. A box that is reached and not yet taken passes both tests and pays.
    if (!reached && !mTipOpen) return ShowTip(*reward, button);
    if (!reached || progress.GotList[*index] >= 1) {
        mTipOpen = false;
        return mSpriteTip->SetActive(false);
    }

    // Switched off first because it is still active after an earlier claim, and switching it on
    // alone would change nothing.
    mEffect->SetActive(false);
    mEffect->SetActive(true);
    At(button, "Checkmark")->SetActive(true);
    At(button, "Effect")->SetActive(false);
    progress.GotList[*index] = 1;
    Claim(reward);
    Window<InGameMainWnd>::IfOpen(&InGameMainWnd::InitHuoDongButton);
    ShowClaimLater(reward, {this, &EventProgressWnd::Init});
}

void EventProgressWnd::ShowTip(const RewardBase& reward, const Object& button) {
    mTipOpen = true;
    mSpriteTip->SetActive(true);
    UIHelper::FillRewardLiBao(reward, *mGridSpriteTip, *mItemControlTip, false);
    const Vec3 place = mSpriteTip->Position();
    // Only x follows the button; the tip keeps its height and depth.
    mSpriteTip->SetPosition({button.Position().x, place.y, place.z});
    mSpriteTip->SetLocalScale(Vec3(0));
    ui::RestartTweens(*mSpriteTip);
}

}  // namespace brisolet
