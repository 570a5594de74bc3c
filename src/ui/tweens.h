#pragma once

#include <optional>
#include <string>

#include "engine/motion/ease.h"
#include "ui/handlers.h"
#include "ui/touch.h"

namespace brisolet::ui {

/// Plays every widget tween on the object itself from its beginning, and drops what was to follow them.
void RestartTweens(Object& object);
/// Plays them back to their beginnings, then calls `done`: at once if there are none or the object is hidden.
void ReverseTweens(Object& object, Callback done = {});
/// Puts them back to their beginnings, and leaves them there.
void StopTweens(Object& object);

/// An animation that a layout puts on an object. Disabling it pauses it; playing it enables it.
class WidgetTween : public Component, public BindingSource {
public:
    enum class ERepeat { Once, Loop, PingPong };
    enum class EStart { Created, Shown, Manual };

    static void Describe(Schema& schema);

    float Duration = 0.25f;
    /// Before playing forward from the beginning.
    float Delay = 0;

    /// Both go on from where the tween stands, and replace what was to follow it with `done`. In reverse
    /// it ends at its beginning, even if it repeats.
    void PlayForward(Callback done = {});
    void PlayReverse(Callback done = {});
    /// Shows the beginning, without starting or stopping.
    void ResetToBeginning();
    void Restart(Callback done = {});
    void Stop();

    bool IsPlaying() const { return mPlaying && IsEnabled(); }
    /// Playing, and not for ever.
    bool WillFinish() const { return IsPlaying() && (mReversed || mRepeat == ERepeat::Once); }
    /// From 0 at the beginning to 1 at the end, before easing.
    float Progress() const { return mPhase <= 1 ? mPhase : 2 - mPhase; }

    std::vector<Binding> Bindings() const override { return {{mFinishHandler, GetObject()}}; }

private:
    /// Shows the state at that share of the way, which may overshoot.
    virtual void Apply(float share) = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void Play(bool reversed, Callback done);
    void Advance(float seconds);
    void Show() { Apply(Ease(mEase, Progress())); }

    EEase mEase = EEase::OutQuad;
    ERepeat mRepeat = ERepeat::Once;
    EStart mStart = EStart::Created;
    bool mRealTime = true;
    std::string mFinishHandler;

    bool mPlaying = false;
    bool mCommanded = false;  ///< code has played or stopped it, which holds over the start at creation
    bool mReversed = false;
    float mPhase = 0;  ///< from 1 to 2 on a ping-pong's way back
    float mWaited = 0;
    Callback mDone;
};

/// A tween between two values. An end that is left out is the value that the object has when first tweened.
template <class Value>
class TweenBetween : public WidgetTween {
public:
    static void Describe(Schema& schema) {
        WidgetTween::Describe(schema);
        schema.Field("from", &TweenBetween::From);
        schema.Field("to", &TweenBetween::To);
    }

    std::optional<Value> From;
    std::optional<Value> To;

private:
    virtual Value Read() const = 0;
    virtual void Write(Value value) = 0;

    void Apply(float share) final {
        if (!From) From = Read();
        if (!To) To = Read();
        Write(glm::mix(*From, *To, share));
    }
};

class TweenPosition final : public TweenBetween<Vec2> {
    Vec2 Read() const override { return GetObject().LocalPosition(); }
    void Write(Vec2 value) override { GetObject().SetLocalPosition({value, GetObject().LocalPosition().z}); }
};

class TweenScale final : public TweenBetween<Vec2> {
    Vec2 Read() const override { return GetObject().LocalScale(); }
    void Write(Vec2 value) override { GetObject().SetLocalScale({value, 1}); }
};

/// In degrees, anticlockwise.
class TweenRotation final : public TweenBetween<float> {
    float Read() const override { return GetObject().LocalAngle(); }
    void Write(float value) override { GetObject().SetLocalAngle(value); }
};

/// Fades the object and all under it.
class TweenAlpha final : public TweenBetween<float> {
    float Read() const override { return GetObject().Opacity(); }
    void Write(float value) override { GetObject().SetOpacity(value); }
};

/// Tints the first thing that the object draws.
class TweenColor final : public TweenBetween<Color> {
    Color Read() const override;
    void Write(Color value) override;
};

/// Plays the tweens of an object when its own is clicked.
class TweenPlayer final : public Component, public TouchListener {
public:
    static void Describe(Schema& schema);

    void Play();

private:
    void OnTouchClick(const TouchEvent&) override { Play(); }

    Handle<Object> mTarget;
    /// Every second play goes back.
    bool mAlternates = false;
    bool mWentForward = false;
};

}  // namespace brisolet::ui
