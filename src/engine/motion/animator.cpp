/*
 * Plays one clip at a time on the objects below the animator's own. `Bind` finds the nodes by path
 * and stores the pose they have then as their rest, `CrossFade` chooses the clip and keeps the
 * last pose to blend from, and `OnFrame` moves the time on and has `Sample` work out and apply the
 * new pose. Poses are computed from the stored rest and not from the nodes' present state, so
 * changes don't pile up from frame to frame.
 */
#include "engine/motion/animator.h"

#include "engine/assets/assets.h"
#include "engine/core/time.h"

namespace brisolet {
namespace {

using enum ClipSet::EProperty;

constexpr size_t Index(ClipSet::EProperty property) {
    return static_cast<size_t>(property);
}

// `Bits(X, Y)` is 1 | 2 = 3.
template <class... Properties>
constexpr unsigned Bits(Properties... properties) {
    return ((1u << Index(properties)) | ...);
}

}  // namespace

REGISTER_COMPONENT(Animator);

void Animator::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("clips", &Animator::mClipsName, EReference::Clips);
    schema.Field("state", &Animator::mStartState);
    schema.Field("startTime", &Animator::mStartTime);
    schema.Field("speed", &Animator::Speed);
    schema.Field("realTime", &Animator::mRealTime);
    schema.Add({.Copy = [](const Component& from, Component& to, const CloneMap& copies) {
        static_cast<Animator&>(to).FollowOriginal(static_cast<const Animator&>(from), copies);
    }});
}

// The original may be in mid-motion, so a copy takes over its resting pose instead of reading its own.
void Animator::FollowOriginal(const Animator& original, const CloneMap& copies) {
    mClips = original.mClips;
    mTargets = original.mTargets;
    for (Target& target : mTargets) {
        const auto copy = copies.find(target.Node.Get());
        // A node that wasn't copied leaves an empty target in place, because tracks find their
        // targets by index.
        target.Node = copy != copies.end() ? static_cast<Object*>(copy->second) : nullptr;
    }
}

void Animator::SetClips(std::shared_ptr<const ClipSet> clips) {
    mClips = std::move(clips);
    mTargets.clear();
    // The playback points at a clip of the old set, so it can't outlast it.
    mPlaying = {};
    if (IsLive()) OnEnable();
}

void Animator::Bind() {
    if (!mClips && !mClipsName.empty()) mClips = Assets::FindClips(mClipsName);
    // Targets that are bound already are kept: reading the nodes again in mid-motion would take a
    // moving pose for the rest.
    if (!mClips || !mTargets.empty()) return;
    for (const auto& path : mClips->Paths) {
        // Added before the lookup, so that a missing node still takes up its index in `Paths`.
        Target& target = mTargets.emplace_back();
        Object* node = Find(path);
        if (!node) continue;
        // In the order of `EProperty`. Offsets rest at 0 and factors at 1, while opacity and
        // active take the node's own values.
        const Pose rest{0, 0, 0, 1, 1, 1, node->Opacity(), node->IsActiveSelf() ? 1.0f : 0.0f};
        target = {node, node->LocalPosition(), node->LocalScale(), node->LocalAngle(), 0, rest, rest, rest};
    }
    for (const auto& clip : mClips->Clips) {
        for (const auto& track : clip.Tracks) mTargets[track.Target].Animated |= Bits(track.Property);
    }
}

bool Animator::HasState(std::string_view name) {
    Bind();
    return mClips && mClips->Find(name);
}

void Animator::CrossFade(std::string_view name, float seconds, float startTime) {
    if (!HasState(name)) return;
    mPlaying = {.Clip = mClips->Find(name), .Time = startTime, .FadeLength = seconds};
    // `Now` may itself be half blended, so a fade that is cut short goes on from where it was.
    for (Target& target : mTargets) target.FadeFrom = target.Now;
    Sample();
}

void Animator::OnEnable() {
    Bind();
    if (mClips && !mPlaying.Clip) CrossFade(mStartState.empty() ? mClips->Default : mStartState, 0, mStartTime);
}

void Animator::OnDisable() {
    mPlaying = {};
}

void Animator::OnFrame() {
    const float delta = mRealTime ? Time::RealDelta() : Time::Delta();
    if (!mPlaying.Clip || mPlaying.Settled || delta == 0) return;
    const auto& clip = *mPlaying.Clip;
    mPlaying.Time += delta * Speed;
    mPlaying.FadeTime += delta;
    const bool isOver = mPlaying.Time >= clip.Length;
    if (isOver && clip.Loop && clip.Length > 0) {
        // With a length of 2, a time of 2.1 becomes 0.1, so the overshoot isn't lost.
        mPlaying.Time = std::fmod(mPlaying.Time, clip.Length);
    } else if (isOver && clip.Next.empty()) {
        // A clip that is over is still sampled until its fade has run out. This frame's sample is
        // the last one then.
        mPlaying.Settled = mPlaying.FadeTime >= mPlaying.FadeLength;
    }
    Sample();
    // The next clip starts at 0 without a blend, and only if applying the pose hasn't changed what
    // plays.
    if (isOver && !clip.Loop && mPlaying.Clip == &clip) CrossFade(clip.Next);
}

void Animator::Sample() {
    for (Target& target : mTargets) target.Now = target.Rest;
    for (const auto& track : mPlaying.Clip->Tracks) {
        mTargets[track.Target].Now[Index(track.Property)] = track.At(mPlaying.Time);
    }
    if (mPlaying.FadeTime < mPlaying.FadeLength) {
        // A fade of 0.2 seconds that has run for 0.05 gives 0.25, a quarter of the way to the new
        // pose.
        const float blend = mPlaying.FadeTime / mPlaying.FadeLength;
        for (Target& target : mTargets) {
            // Stops short of `Active`, the last property, which switches at once.
            for (size_t i = 0; i < Index(Active); ++i)
                target.Now[i] = std::lerp(target.FadeFrom[i], target.Now[i], blend);
        }
    }
    for (const Target& target : mTargets) Apply(target);
}

void Animator::Apply(const Target& target) {
    Object* node = target.Node.Get();
    if (!node) return;
    const auto now = [&](ClipSet::EProperty property) { return target.Now[Index(property)]; };
    // With a track for x alone, y adds its resting 0 and stays at the bound position.
    if (target.Animated & Bits(X, Y)) node->SetLocalPosition(target.Position + Vec3(now(X), now(Y), 0));
    if (target.Animated & Bits(Rotation)) node->SetLocalAngle(target.Angle + now(Rotation));
    if (target.Animated & Bits(Scale, ScaleX, ScaleY)) {
        // A bound scale of 2 with `Scale` 1.5 and `ScaleX` 0.5 gives 1.5 across and 3 up.
        node->SetLocalScale(target.Scale * Vec3(now(Scale) * now(ScaleX), now(Scale) * now(ScaleY), 1));
    }
    if (target.Animated & Bits(Opacity)) node->SetOpacity(now(Opacity));
    if (target.Animated & Bits(Active)) node->SetActive(now(Active) != 0);
}

}  // namespace brisolet
