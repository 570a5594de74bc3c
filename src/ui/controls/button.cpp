/*
 * Turns touches into press, release and click messages and makes the button, or another object,
 * shrink while it is held. The touch methods only choose a target factor through AimDip; OnLayout
 * moves towards it each frame, and ApplyDip writes the scales. Dip keeps the resting scale apart
 * from the dipped one, so that scales set by others aren't lost.
 */
#include "ui/controls/button.h"

#include "engine/core/time.h"
#include "engine/motion/ease.h"
#include "ui/objects.h"
#include "ui/sound.h"

namespace brisolet::ui {
namespace {

constexpr float kDipSeconds = 0.06f;
constexpr float kSpringSeconds = 0.2f;
constexpr float kFadedOpacity = 0.55f;

}  // namespace

void Button::Describe(Schema& schema) {
    Widget::Describe(schema);
    schema.Field("click", &Button::ClickHandler, EReference::Handler);
    schema.Field("press", &Button::PressHandler, EReference::Handler);
    schema.Field("release", &Button::ReleaseHandler, EReference::Handler);
    schema.Link("target", &Button::Target);
    schema.Field("interactable", &Button::mInteractable);
    schema.Link("disabled-look", &Button::mDisabledLook);
    schema.Field("sound", &Button::mSound, EReference::Sound);
    schema.Field("dip", &Button::mPressedScale);
    schema.Link("dips", &Button::mDipped);
}
REGISTER_COMPONENT(Button);

void Button::OnCreate() {
    // Remembered now, because the link alone can't tell later whether it was never set or its
    // object has gone.
    mDipsOther = bool(mDipped);
    if (!mInteractable) ShowInteractable();
}

void Button::SetInteractable(bool interactable) {
    if (std::exchange(mInteractable, interactable) != interactable) ShowInteractable();
}

void Button::ShowInteractable() {
    if (mDisabledLook) {
        mDisabledLook->SetActive(!mInteractable);
    } else {
        SetAlpha(mInteractable ? 1 : kFadedOpacity);
    }
}

void Button::SendClick() {
    Bound(ClickHandler).Send();
    Clicked();
}

std::optional<Rect> Button::TouchArea() const {
    const Rect own = Area();
    // A button with no area of its own is touched through the bounds of its object.
    return own.IsEmpty() ? LocalBounds(GetObject()) : own;
}

std::vector<Binding> Button::Bindings() const {
    return {Bound(ClickHandler), Bound(PressHandler), Bound(ReleaseHandler)};
}

void Button::OnTouchDown(const TouchEvent&) {
    if (!mInteractable) return;
    mPressed = true;
    AimDip(mPressedScale);
    Bound(PressHandler).Send();
}

void Button::OnTouchUp(const TouchEvent&) {
    AimDip(1);
    // A release goes out only after a press that was sent, even if the button has been made
    // non-interactable in between.
    if (std::exchange(mPressed, false)) Bound(ReleaseHandler).Send();
}

void Button::OnTouchClick(const TouchEvent&) {
    if (!mInteractable) return;
    PlaySound(mSound);
    Activate();
}

bool Button::OnTouchDrag(const TouchEvent&) {
    AimDip(1);
    return false;
}

void Button::OnDisable() {
    mPressed = false;
    // Goes straight to rest instead of easing, so that the object isn't left shrunken while
    // disabled.
    mDipTo = mDipProgress = 1;
    ApplyDip(1);
}

// After the late frame, so that a tween which sets the scale outright each frame is dipped as well.
void Button::OnLayout() {
    if (mDipProgress >= 1) return ApplyDip(mDip);
    const bool springing = mDipTo == 1;
    // With a dip to 0.9, a first frame of 0.02 seconds is a third of the way down; eased to 0.56,
    // that gives a factor of about 0.94.
    mDipProgress = std::min(mDipProgress + Time::RealDelta() / (springing ? kSpringSeconds : kDipSeconds), 1.0f);
    const float eased = Ease(springing ? EEase::OutBack : EEase::OutQuad, mDipProgress);
    // The last step takes the target itself, since the tests against 1 need an exact value.
    ApplyDip(mDipProgress < 1 ? glm::mix(mDipFrom, mDipTo, eased) : mDipTo);
}

void Button::AimDip(float factor) {
    if (std::exchange(mDipTo, factor) == factor) return;
    // Starts from the present factor, so a release halfway down springs back without a jump.
    mDipFrom = mDip;
    mDipProgress = 0;
}

void Button::ApplyDip(float factor) {
    // One that dips another object leaves its own alone, even once that other has gone.
    Object* dipped = mDipped ? mDipped.Get() : mDipsOther ? nullptr : &GetObject();
    if (dipped) Dip(*dipped, factor, mOwnDip);
    if (mAlong) Dip(*mAlong, factor, mAlongDip);
    // Set only after both calls, as Dip compares the new factor with the old one.
    mDip = factor;
}

void Button::Dip(Object& object, float factor, DipScales& scales) const {
    const Vec3 scale = object.LocalScale();
    if (factor == mDip && (mDip == 1 || scale == scales.Dipped)) return;
    // A scale that isn't the one last written here was set by someone else and becomes the new
    // resting scale. Resting at 2 with a factor of 0.9 gives 1.8; if a tween then sets 3, the next
    // result is 2.7.
    if (mDip == 1 || scale != scales.Dipped) scales.Resting = scale;
    scales.Dipped = scales.Resting * Vec3(factor, factor, 1);
    object.SetLocalScale(scales.Dipped);
}

void Button::DipAlong(Object& other) {
    // The former object gets its resting scale back, as ApplyDip won't reach it any more.
    if (mAlong && mDip != 1) mAlong->SetLocalScale(mAlongDip.Resting);
    mAlong = &other;
    mAlongDip = {};
}

}  // namespace brisolet::ui
