/*
 * Gives small layout components their behaviour and turns layer names into bit masks. The
 * components are registered here; two of them describe a field for their layout to set, and the
 * others look up their children in `OnCreate` before their methods use them.
 */
#include "shell/widgets/small_widgets.h"

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "ui/controls/slider.h"
#include "ui/label.h"
#include "ui/text/floating_text.h"
#include "ui/tweens.h"

namespace brisolet {

REGISTER_COMPONENT(RestartAllTween);
REGISTER_COMPONENT(AnimatorSpeedChange);
REGISTER_COMPONENT(OnHoverTip);
REGISTER_COMPONENT(UnitComboBox);
REGISTER_COMPONENT(UnitNameBox);

void RestartAllTween::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("delay", &RestartAllTween::mDelay);
}

// The delay runs in real time, apart from the game's time scale. The object may have been hidden
// meanwhile, so its state is checked when the delay ends.
void RestartAllTween::RestartAll() {
    Tween::AfterRealTime(this, mDelay, [this] {
        if (GetObject().IsActive()) ui::RestartTweens(GetObject());
    });
}

void AnimatorSpeedChange::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("Speed", &AnimatorSpeedChange::Speed);
}

void AnimatorSpeedChange::OnCreate() {
    // Speed is copied once, so changing the field later does not reach the animator.
    if (auto* animator = Get<Animator>()) animator->Speed = Speed;
}

void OnHoverTip::OnCreate() {
    mLabelTip = Find("LabelTip");
    mLabelTip->SetActive(false);
}

void UnitComboBox::OnCreate() {
    slider = Find<ui::ProgressBar>("Slider");
    labelNum = Find<ui::Label>("LabelNum");
}

void UnitComboBox::setNum(int number) {
    labelNum->SetNumber(number);
}

void UnitComboBox::setSlider(float value) {
    slider->SetValue(value);
}

void UnitNameBox::OnCreate() {
    mFloatingText = GetObject().GetInChildren<ui::FloatingText>();
    mSpriteNitrogen = Find("SpriteNitrogen");
    mSpriteScore = Find("SpriteScore");
}

void UnitNameBox::AddText(std::string_view text, Color color) {
    if (mFloatingText) mFloatingText->Add(text, color);
}

// A missing sprite shows nothing; a missing label only drops the number, and the tweens still
// replay.
void UnitNameBox::ShowGain(const Handle<Object>& sprite, int amount) {
    if (!sprite) return;
    if (auto* label = sprite->Find<ui::Label>("LabelNum")) label->SetText(fmt::format("+{}", amount));
    ui::RestartTweens(*sprite);
}

int LayerMaskHelper::GetLayerMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (const auto name : names) {
        // Layers 8 and 9, for example, give 256 | 512 = 768. An unknown name adds no bit, so a
        // mask of only such names is 0.
        if (const auto layer = LayerNamed(name)) mask |= 1 << static_cast<int>(*layer);
    }
    return mask;
}

}  // namespace brisolet
