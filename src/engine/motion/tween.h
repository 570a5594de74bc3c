#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/motion/ease.h"

namespace brisolet {

class Drawable;
class Object;

enum class ELoop { Restart, PingPong };

/// A value that changes over time, or a delayed call. It takes its first step in the next frame, and ends
/// with its owner. This class only refers to it, and does nothing once it has ended.
///
///     Tween::Value(this, 0, 1, 0.3f, [this](float v) { SetFill(v); })
///         .SetEase(EEase::OutCubic).InRealTime().OnComplete([this] { Close(); });
///
/// Unless told otherwise a tween eases with `OutQuad` and runs in game time.
class Tween {
public:
    Tween() = default;

    static Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> step);

    // These are owned by their target, and start from the value it has when their delay is over.
    static Tween Move(Object& target, Vec3 worldPosition, float seconds);
    static Tween MoveLocal(Object& target, Vec3 position, float seconds);
    static Tween Scale(Object& target, Vec3 scale, float seconds);
    static Tween Rotate(Object& target, float degrees, float seconds);
    static Tween Fade(Object& target, float opacity, float seconds);
    static Tween Tint(Drawable& target, Color color, float seconds);
    /// Swings the scale out by `amount` and back, `vibrato` swings a second, dying away. With an elasticity
    /// of 1 it swings as far below the starting scale as above; with 0, not below it.
    static Tween PunchScale(Object& target, Vec3 amount, float seconds, int vibrato, float elasticity);
    /// Wobbles the scale, x against y, dying away.
    static Tween ShakeScale(Object& target, float strength, float seconds, int vibrato);

    static Tween AfterGameTime(Owner owner, float seconds, std::function<void()> call);
    static Tween AfterRealTime(Owner owner, float seconds, std::function<void()> call);

    Tween SetEase(EEase ease) const;
    Tween SetDelay(float seconds) const;
    /// Plays `count` times in all; -1 is for ever.
    Tween SetLoops(int count, ELoop loop = ELoop::Restart) const;
    /// Any number of tweens may share an id.
    Tween SetId(std::string_view id) const;
    Tween InRealTime(bool real = true) const;
    Tween OnComplete(std::function<void()> call) const;
    /// The same for a call that needs something else than the tween's owner to be alive.
    Tween OnComplete(Owner owner, std::function<void()> call) const;

    bool IsRunning() const;
    void Kill() const;

    static void Pause(std::string_view id);
    static void Resume(std::string_view id);
    static void Kill(std::string_view id);
    /// With `complete`, each jumps to its end and runs its completion first; endless ones just stop.
    static void KillAll(bool complete);

    static void Advance();

private:
    explicit Tween(uint64_t serial) : mSerial(serial) {}

    uint64_t mSerial = 0;
};

}  // namespace brisolet
