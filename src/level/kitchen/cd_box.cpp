/*
 * Shows one cooking dial, burn dial or sign at a time, chosen by mType. ShowCD sets the style,
 * SetSliderValue then moves its dial, and HideCD takes it away. Since only the current style is
 * known, the old one has to be hidden before ShowCD switches to another.
 */
#include "level/kitchen/cd_box.h"

#include "ui/controls/slider.h"
#include "ui/text/floating_text.h"
#include "ui/tweens.h"

namespace brisolet {
namespace {

constexpr float kAboutToBurn = 0.8f;
constexpr float kTextStaySeconds = 0.8f;

}  // namespace

REGISTER_COMPONENT(CDBox);

void CDBox::OnCreate() {
    const auto hidden = [this](std::string_view name) {
        const Handle<Object> child = Find(name);
        child->SetActive(false);
        return child;
    };
    mFloatingText = GetObject().GetInChildren<ui::FloatingText>();
    mSpriteCD0 = hidden("SpriteCD0");
    mSpriteCD1 = hidden("SpriteCD1");
    mSpriteCD2 = hidden("SpriteCD2");
    mSpriteFlip = hidden("SpriteFlip");
    mSpriteAdd = hidden("SpriteAdd");
    mSlider0 = mSpriteCD0->Get<ui::ProgressBar>();
    mSlider1 = mSpriteCD1->Get<ui::ProgressBar>();
    mSlider2 = mSpriteCD2->Get<ui::ProgressBar>();
}

Object& CDBox::Indicator() const {
    switch (mType) {
        case EStyle::OverCook: return *mSpriteCD1;
        case EStyle::Flip: return *mSpriteFlip;
        case EStyle::Add: return *mSpriteAdd;
        default: return *mSpriteCD0;
    }
}

void CDBox::ShowCD(EStyle style) {
    // Set first, because both the slider reset and Indicator() go by it.
    mType = style;
    SetSliderValue(0);
    Indicator().SetActive(true);
    ui::RestartTweens(Indicator());
}

void CDBox::SetSliderValue(float value) {
    if (mType == EStyle::Cooking) mSlider0->SetValue(value);
    if (mType != EStyle::OverCook) return;
    if (value < kAboutToBurn) return mSlider1->SetValue(value);
    // From 0.8 on the burn dial is a second sprite. The swap happens once; after 0.79 and then
    // 0.85, the first slider still holds 0.79, which is why GetSliderValue asks which sprite is
    // active.
    if (mSpriteCD1->IsActiveSelf()) {
        mSpriteCD1->SetActive(false);
        mSpriteCD2->SetActive(true);
    }
    mSlider2->SetValue(value);
}

float CDBox::GetSliderValue() const {
    if (mType == EStyle::Cooking) return mSlider0->Value();
    if (mType == EStyle::OverCook) return (mSpriteCD2->IsActiveSelf() ? mSlider2 : mSlider1)->Value();
    return 0;
}

void CDBox::HideCD(bool immediatly) {
    Object& indicator = Indicator();
    // Swaps back to the first burn sprite, since that is the one Indicator() returns and the
    // closing animation plays on.
    if (mType == EStyle::OverCook && mSpriteCD2->IsActiveSelf()) {
        mSpriteCD2->SetActive(false);
        indicator.SetActive(true);
    }
    if (immediatly || mType == EStyle::Flip || mType == EStyle::Add) return indicator.SetActive(false);
    // The callback holds the indicator itself, because mType may name another style by the time
    // the animation ends.
    if (indicator.IsActiveSelf())
        ui::ReverseTweens(indicator, {indicator, [&indicator] { indicator.SetActive(false); }});
}

void CDBox::AddText(std::string_view text, Color color) {
    mFloatingText->Add(text, color, kTextStaySeconds);
}

}  // namespace brisolet
