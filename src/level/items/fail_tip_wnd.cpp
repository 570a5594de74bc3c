/*
 * Freezes game time after a broken rule, blinks rings around the spot and then asks the level to
 * offer a rescue. Bind has to come before the first frame, which places the marker and starts both
 * the blinking and the delayed offer. Those run in real time because the window itself sets the
 * time scale to 0.
 */
#include "level/items/fail_tip_wnd.h"

#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/motion/animator.h"
#include "level/game_level.h"
#include "shell/level_goal.h"
#include "shell/main_script.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace brisolet {
namespace {

constexpr int kBlinks = 5;
constexpr float kBlinkingSeconds = 2;
// Half a second longer than the blinking, so the rings stand still briefly before the offer
// appears.
constexpr float kOfferDelay = 2.5f;

/// A key; empty for what is no single rule.
std::string_view WhatHappened(ELevelSetupLimitType rule) {
    switch (rule) {
        // These texts are lookup keys for Localize and have to match its entries exactly.
        case ELevelSetupLimitType::dont_use_trash: return "丢弃了食物";
        case ELevelSetupLimitType::not_overcook: return "烧焦了食物";
        case ELevelSetupLimitType::not_away_visitors: return "失去了顾客";
        default: return "";
    }
}

}  // namespace

void FailTipWnd::OnCreate() {
    mItemControl = Find("ItemControl");
    mCircle = Find("ItemControl/SpritCircle");
    mCircleGarbage = Find("SpritCircleGarbage");
    mSpriteIcon = mItemControl->Find<ui::Sprite>("SpriteIcon");
    mLabel = mItemControl->Find<ui::Label>("SpriteIcon/Label");
    mCircleGarbage->SetActive(false);
    MainScript::IosHaptic(MainScript::Feedback::NorificationError);
}

void FailTipWnd::OnEnable() {
    Time::SetScale(0);
}

void FailTipWnd::OnDisable() {
    // Restores normal speed, whatever the scale was before the window opened.
    Time::SetScale(1);
}

void FailTipWnd::Bind(Vec3 pos, ELevelSetupLimitType limit) {
    // Converted once, as the marker is placed in UI space while the given point lies in the scene.
    mPos = Camera::SceneToUi(pos);
    mLimit = limit;
}

void FailTipWnd::OnFirstFrame() {
    ShowRule();
    // The value runs from 0 to 10 in 2 s and the rings show while its whole part is odd, giving
    // five flashes of 0.2 s. It ends on 10, which is even, so the completion switches them on for
    // good.
    Tween::Value(this, 0, 2 * kBlinks, kBlinkingSeconds, [this](float v) { ShowRings(static_cast<int>(v) % 2 == 1); })
        .SetEase(EEase::Linear)
        .InRealTime()
        .OnComplete([this] { ShowRings(true); });
    Tween::AfterRealTime(this, kOfferDelay, [this] {
        GameLevel::Instance->ShowItemUseMessage(EItemId::RELIVE, Localize(WhatHappened(mLimit)));
    });
}

void FailTipWnd::ShowRule() {
    // Without a single rule to name, the icon and text keep what the window was laid out with.
    if (const auto look = LookOfRule(mLimit); look && !WhatHappened(mLimit).empty()) {
        mSpriteIcon->SetSprite(look->Icon);
        mLabel->SetLocalized(look->Text);
    }
    mItemControl->SetPosition(mPos);
    if (const auto& bin = GameLevel::Instance->mLaJiTongAnimator) {
        mCircleGarbage->SetPosition(Camera::SceneToUi(bin->GetObject().Position()));
    }
}

void FailTipWnd::ShowRings(bool shown) {
    mCircle->SetActive(shown);
    // The second ring marks the bin, which matters only when food was thrown away.
    mCircleGarbage->SetActive(shown && mLimit == ELevelSetupLimitType::dont_use_trash);
}

}  // namespace brisolet
