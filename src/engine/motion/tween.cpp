/*
 * Runs values and delayed calls over time. `Value` makes the state; the other factories go through
 * it, and the `Tween` handed back holds just a serial, which the setters look up in `gTweens`.
 * `Advance` expects one call a frame, since it adds that frame's delta, and moves running states
 * on through `AdvanceOne`, which shows an eased progress or hands over to `Complete`. Steps and
 * completions may start or kill tweens meanwhile, so ending only sets a flag, and states are
 * erased at the end of `Advance` alone.
 */
#include "engine/motion/tween.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/draw/drawable.h"

namespace brisolet {
namespace {

struct State {
    bool IsOver() const { return Ended || !OwnedBy.IsAlive(); }

    uint64_t Serial;
    Owner OwnedBy;
    double Length;
    /// Takes the eased progress.
    std::function<void(float)> Step;
    uint64_t MadeInFrame = Time::FrameCount();
    // Includes the delay, which `AdvanceOne` takes off at each step: 0.7 elapsed with a delay of
    // 0.5 is 0.2 played.
    double Elapsed = 0;
    double Delay = 0;
    EEase Curve = EEase::OutQuad;
    int Loops = 1;
    ELoop Loop = ELoop::Restart;
    bool RealTime = false;
    bool Paused = false;
    bool Ended = false;
    std::string Id;
    Callback Completion;
};

/// By rising serial. A tween is only marked when it ends, and swept out by the next `Advance`.
auto& gTweens = *new std::vector<std::unique_ptr<State>>;
uint64_t gLastSerial = 0;

// A binary search, which works because serials are handed out rising and erasing keeps the order.
// Serial 0, that of a default `Tween`, is never found, as the first one given out is 1.
State* FindRunning(uint64_t serial) {
    const auto found = std::ranges::lower_bound(gTweens, serial, {}, [](const auto& state) { return state->Serial; });
    return found != gTweens.end() && (*found)->Serial == serial && !(*found)->IsOver() ? found->get() : nullptr;
}

template <class Field>
void Change(uint64_t serial, Field State::*field, Field value) {
    if (State* state = FindRunning(serial)) state->*field = std::move(value);
}

void ChangeAll(std::string_view id, bool State::*flag, bool value) {
    for (const auto& state : gTweens) {
        // An empty id would match the tweens that were given none, so it matches nothing.
        if (!id.empty() && state->Id == id) (*state).*flag = value;
    }
}

// `loop` counts from 0, and in ping-pong the odd ones run backwards: progress 0.25 in loop 1 is
// eased as 0.75.
void ShowAt(State& state, int loop, float progress) {
    const bool backwards = state.Loop == ELoop::PingPong && loop % 2 == 1;
    if (state.Step) RunGuarded([&] { state.Step(Ease(state.Curve, backwards ? 1 - progress : progress)); });
}

// Shows the very end first, however far the frame overshot it. With two ping-pong loops that is
// loop 1 at progress 1, turned into 0, so the tween finishes on its starting value.
void Complete(State& state) {
    ShowAt(state, state.Loops - 1, 1);
    // The last step may have killed the tween or its owner, and then the completion must not run.
    if (state.IsOver()) return;
    // Set before the call, so that the tween already counts as over inside its own completion.
    state.Ended = true;
    RunGuarded([&] { state.Completion(); });
}

void AdvanceOne(State& state) {
    // Durations arrive as floats, so one of whole frames could otherwise come up one frame long.
    constexpr double kTolerance = 1e-5;
    const float delta = state.RealTime ? Time::RealDelta() : Time::Delta();
    if (delta == 0) return;
    state.Elapsed += delta;
    const double played = state.Elapsed - state.Delay;
    if (played < 0) return;
    // A length of 0 ends here even with endless loops, which also keeps the division below from a
    // zero divisor.
    if (state.Length <= 0 || (state.Loops > 0 && played + kTolerance >= state.Length * state.Loops)) {
        return Complete(state);
    }
    // With a length of 2, 5 seconds played is 2.5: loop 2, progress 0.5.
    const double loops = played / state.Length;
    ShowAt(state, static_cast<int>(loops), static_cast<float>(loops - std::floor(loops)));
}

/// A tween that reads its property at the first step, and hands that to `write` with each progress.
template <class Target, class Property, class Write>
Tween FromCurrent(Target& target, Property (Target::*read)() const, float seconds, Write write) {
    return Tween::Value(target, 0, 1, seconds,
                        [&target, read, write, from = std::optional<Property>()](float t) mutable {
                            // Read once and kept, so later loops start from the same value and not
                            // from where the last one ended.
                            if (!from) from = (target.*read)();
                            write(*from, t);
                        });
}

template <class Target, class Property>
Tween Towards(Target& target, Property (Target::*read)() const, void (Target::*write)(Property), Property to,
              float seconds) {
    return FromCurrent(target, read, seconds,
                       [&target, write, to](Property from, float t) { (target.*write)(from * (1 - t) + to * t); });
}

/// Swings about 0 and dies away as `t` goes to 1.
float Swing(float t, float seconds, int vibrato) {
    // Counts half waves, at least one up and one down: vibrato 10 over 0.5 seconds gives 5, and
    // over 0.1 seconds gives 1, raised to 2.
    const float swings = std::max(2.0f, std::round(static_cast<float>(vibrato) * seconds));
    return (1 - t) * std::sin(t * swings * std::numbers::pi_v<float>);
}

}  // namespace

Tween Tween::Value(Owner owner, float from, float to, float seconds, std::function<void(float)> step) {
    // A plain mix drifts off a value that does not change: 6 became 5.9999995, and a count showed 5.
    if (step) step = [from, to, show = std::move(step)](float t) { show(std::lerp(from, to, t)); };
    gTweens.push_back(std::make_unique<State>(State{++gLastSerial, owner, seconds, std::move(step)}));
    return Tween(gLastSerial);
}

Tween Tween::Move(Object& target, Vec3 worldPosition, float seconds) {
    return Towards(target, &Object::Position, &Object::SetPosition, worldPosition, seconds);
}

Tween Tween::MoveLocal(Object& target, Vec3 position, float seconds) {
    return Towards(target, &Object::LocalPosition, &Object::SetLocalPosition, position, seconds);
}

Tween Tween::Scale(Object& target, Vec3 scale, float seconds) {
    return Towards(target, &Object::LocalScale, &Object::SetLocalScale, scale, seconds);
}

// Mixes the plain numbers and doesn't look for the shorter way: from 350 to 10 it turns back
// through 180.
Tween Tween::Rotate(Object& target, float degrees, float seconds) {
    return Towards(target, &Object::LocalAngle, &Object::SetLocalAngle, degrees, seconds);
}

Tween Tween::Fade(Object& target, float opacity, float seconds) {
    return Towards(target, &Object::Opacity, &Object::SetOpacity, opacity, seconds);
}

Tween Tween::Tint(Drawable& target, Color color, float seconds) {
    return Towards(target, &Drawable::GetColor, &Drawable::SetColor, color, seconds);
}

// `Swing` already shapes the motion over time, hence the linear ease. It comes to 0 at the end,
// which leaves the scale where it started.
Tween Tween::PunchScale(Object& target, Vec3 amount, float seconds, int vibrato, float elasticity) {
    const auto write = [=, &target](Vec3 rest, float t) {
        const float swing = Swing(t, seconds, vibrato);
        target.SetLocalScale(rest + amount * (swing < 0 ? swing * elasticity : swing));
    };
    return FromCurrent(target, &Object::LocalScale, seconds, write).SetEase(EEase::Linear);
}

Tween Tween::ShakeScale(Object& target, float strength, float seconds, int vibrato) {
    const auto write = [=, &target](Vec3 rest, float t) {
        target.SetLocalScale(rest + Vec3(0.5f, -0.5f, 0) * strength * Swing(t, seconds, vibrato));
    };
    return FromCurrent(target, &Object::LocalScale, seconds, write).SetEase(EEase::Linear);
}

Tween Tween::AfterGameTime(Owner owner, float seconds, std::function<void()> call) {
    return Value(owner, 0, 1, seconds, {}).OnComplete(std::move(call));
}

Tween Tween::AfterRealTime(Owner owner, float seconds, std::function<void()> call) {
    return AfterGameTime(owner, seconds, std::move(call)).InRealTime();
}

Tween Tween::SetEase(EEase ease) const {
    Change(mSerial, &State::Curve, ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Change<double>(mSerial, &State::Delay, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, ELoop loop) const {
    // 0 would otherwise count as endless, since the loop limit applies only above 0.
    Change(mSerial, &State::Loops, count == 0 ? 1 : count);
    Change(mSerial, &State::Loop, loop);
    return *this;
}

Tween Tween::SetId(std::string_view id) const {
    Change(mSerial, &State::Id, std::string(id));
    return *this;
}

Tween Tween::InRealTime(bool real) const {
    Change(mSerial, &State::RealTime, real);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
    return OnComplete(Owner::Program(), std::move(call));
}

Tween Tween::OnComplete(Owner owner, std::function<void()> call) const {
    Change(mSerial, &State::Completion, Callback(owner, std::move(call)));
    return *this;
}

bool Tween::IsRunning() const {
    return FindRunning(mSerial) != nullptr;
}

void Tween::Kill() const {
    Change(mSerial, &State::Ended, true);
}

void Tween::Pause(std::string_view id) {
    ChangeAll(id, &State::Paused, true);
}

void Tween::Resume(std::string_view id) {
    ChangeAll(id, &State::Paused, false);
}

void Tween::Kill(std::string_view id) {
    ChangeAll(id, &State::Ended, true);
}

void Tween::KillAll(bool complete) {
    // What a completion starts is left running.
    for (size_t i = 0, count = gTweens.size(); i < count; ++i) {
        // The reference outlasts a completion that starts tweens: the vector may move its
        // pointers, but not the states.
        State& state = *gTweens[i];
        if (complete && state.Loops > 0 && !state.IsOver()) Complete(state);
        state.Ended = true;
    }
}

// The size is read anew each time because a step may add tweens; those carry this frame's number
// and are passed over until a later one.
void Tween::Advance() {
    for (size_t i = 0; i < gTweens.size(); ++i) {
        State& state = *gTweens[i];
        if (!state.IsOver() && !state.Paused && state.MadeInFrame != Time::FrameCount()) AdvanceOne(state);
    }
    std::erase_if(gTweens, [](const auto& state) { return state->IsOver(); });
}

}  // namespace brisolet
