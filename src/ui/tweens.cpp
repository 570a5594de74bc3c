/*
 * Runs the tweens of a layout by moving a phase along each late frame, easing it and handing the
 * share to `Apply`, which writes it to the object. The free functions command all tweens on one
 * object together, while `Play` and `Stop` set the state that `OnLateFrame` reads. A tween that
 * ends first shows its last state and then tells its handler and callback.
 */
#include "ui/tweens.h"

#include "engine/core/time.h"
#include "engine/draw/drawable.h"

namespace brisolet::ui {

void RestartTweens(Object& object) {
    for (WidgetTween* tween : object.GetAll<WidgetTween>()) tween->Restart();
}

void ReverseTweens(Object& object, Callback done) {
    const auto tweens = object.GetAll<WidgetTween>();
    // `StopTweens` also drops the callbacks that were still waiting on these tweens, so that
    // `done` alone is called.
    if (tweens.empty() || !object.IsActive()) {
        StopTweens(object);
        done();
        return;
    }
    // The way back takes progress times duration, so the largest product ends last. A tween of 0.4
    // s at half way needs 0.2 s, and a finished one of 0.25 s needs 0.25 s, so the second gets
    // `done`. Giving it to one tween keeps it from being called several times.
    const WidgetTween* last =
        std::ranges::max(tweens, {}, [](const WidgetTween* tween) { return tween->Progress() * tween->Duration; });
    for (WidgetTween* tween : tweens) tween->PlayReverse(tween == last ? done : Callback());
}

void StopTweens(Object& object) {
    for (WidgetTween* tween : object.GetAll<WidgetTween>()) {
        tween->ResetToBeginning();
        tween->Stop();
    }
}

void WidgetTween::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("duration", &WidgetTween::Duration);
    schema.Field("delay", &WidgetTween::Delay);
    schema.Field("ease", &WidgetTween::mEase);
    schema.Choice("repeat", &WidgetTween::mRepeat,
                  {{"once", ERepeat::Once}, {"loop", ERepeat::Loop}, {"ping-pong", ERepeat::PingPong}});
    schema.Choice("play", &WidgetTween::mStart,
                  {{"created", EStart::Created}, {"shown", EStart::Shown}, {"manual", EStart::Manual}});
    schema.Choice("time", &WidgetTween::mRealTime, {{"real", true}, {"game", false}});
    schema.Field("finish", &WidgetTween::mFinishHandler, EReference::Handler);
}

void WidgetTween::OnCreate() {
    // A `Play` or `Stop` that came before creation stands.
    if (!mCommanded) mPlaying = mStart == EStart::Created;
}

void WidgetTween::OnEnable() {
    // A running reverse must survive this, because `Play` enables the component and a restart here
    // would turn it forward again. The waiting callback is handed through, since `Restart`
    // replaces it.
    if (mStart == EStart::Shown && !(mPlaying && mReversed)) Restart(std::move(mDone));
    if (mPlaying) Show();
}

void WidgetTween::PlayForward(Callback done) {
    Play(false, std::move(done));
}

void WidgetTween::PlayReverse(Callback done) {
    // Folds a ping-pong's way back onto the way out: 1.6 becomes 0.4. Counting down from 1.6 would
    // first run up to the end.
    mPhase = Progress();
    Play(true, std::move(done));
}

void WidgetTween::Play(bool reversed, Callback done) {
    // The state is set before enabling, because `OnEnable` looks at it.
    mPlaying = mCommanded = true;
    mReversed = reversed;
    mDone = std::move(done);
    SetEnabled(true);
}

void WidgetTween::ResetToBeginning() {
    // Clearing the waited time makes the delay count again on the next forward play.
    mPhase = mWaited = 0;
    Show();
}

void WidgetTween::Restart(Callback done) {
    ResetToBeginning();
    PlayForward(std::move(done));
}

void WidgetTween::Stop() {
    mPlaying = false;
    mCommanded = true;
    mDone = {};
}

void WidgetTween::OnLateFrame() {
    if (!mPlaying) return;
    Advance(mRealTime ? Time::RealDelta() : Time::Delta());
    Show();
    if (mPlaying) return;
    // Taken out before anything is called, so that a callback which plays this tween again can
    // leave a new one in `mDone`.
    auto done = std::exchange(mDone, {});
    if (!mReversed) Binding(mFinishHandler, GetObject()).Send();
    done();
}

void WidgetTween::Advance(float seconds) {
    // The part of a frame that outlasts the delay goes into the motion. With a delay of 0.1, 0.09
    // waited and a frame of 0.03, 0.02 s remain. A loop that wraps to exactly 0 does not wait
    // again, as `mWaited` is kept.
    if (!mReversed && mPhase == 0 && mWaited < Delay) {
        mWaited += seconds;
        if (mWaited < Delay) return;
        seconds = mWaited - Delay;
    }
    // Without a duration one step covers the whole way, which also avoids dividing by zero.
    const float step = Duration > 0 ? seconds / Duration : 1;
    if (mReversed) {
        mPhase = std::max(mPhase - step, 0.0f);
        mPlaying = mPhase > 0;
    } else if (mRepeat == ERepeat::Once) {
        mPhase = std::min(mPhase + step, 1.0f);
        mPlaying = mPhase < 1;
    } else {
        // The remainder carries over, so the rhythm holds: a loop at 0.9 with a step of 0.2 goes
        // on at 0.1. `mPlaying` stays true.
        mPhase = std::fmod(mPhase + step, mRepeat == ERepeat::PingPong ? 2.0f : 1.0f);
    }
}

REGISTER_COMPONENT(TweenPosition);
REGISTER_COMPONENT(TweenScale);
REGISTER_COMPONENT(TweenRotation);
REGISTER_COMPONENT(TweenAlpha);
REGISTER_COMPONENT(TweenColor);

Color TweenColor::Read() const {
    const auto* drawable = Get<Drawable>();
    return drawable ? drawable->GetColor() : kWhite;
}

void TweenColor::Write(Color value) {
    if (auto* drawable = Get<Drawable>()) drawable->SetColor(value);
}

void TweenPlayer::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Link("target", &TweenPlayer::mTarget);
    schema.Field("alternate", &TweenPlayer::mAlternates);
}
REGISTER_COMPONENT(TweenPlayer);

void TweenPlayer::Play() {
    Object& target = mTarget ? *mTarget : GetObject();
    // When alternating this gives forward, back, forward; otherwise it stays forward. A click
    // during the way out turns the tweens round where they stand, and the way back leaves the
    // target active.
    mWentForward = !(mAlternates && mWentForward);
    if (mWentForward) {
        target.SetActive(true);
        RestartTweens(target);
    } else {
        ReverseTweens(target);
    }
}

}  // namespace brisolet::ui
