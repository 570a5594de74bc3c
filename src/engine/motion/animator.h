#pragma once

#include <array>
#include <memory>

#include "engine/motion/clips.h"
#include "engine/scene/object.h"

namespace brisolet {

/// Plays the clips of a `ClipSet` on the objects under its own; a cut-out figure is such a tree of sprites.
/// Being hidden rewinds it to its starting state.
class Animator final : public Component {
public:
    static void Describe(Schema& schema);

    float Speed = 1;

    void SetClips(std::shared_ptr<const ClipSet> clips);
    bool HasState(std::string_view name);
    /// Empty when nothing plays.
    std::string_view State() const { return mPlaying.Clip ? std::string_view(mPlaying.Clip->Name) : ""; }
    /// Blends into the state over `seconds`, entering it `startTime` seconds in. An unknown state is ignored.
    void CrossFade(std::string_view name, float seconds = 0, float startTime = 0);

private:
    static constexpr size_t kProperties = static_cast<size_t>(ClipSet::EProperty::Count);
    using Pose = std::array<float, kProperties>;

    struct Target {
        Handle<Object> Node;
        Vec3 Position;
        Vec3 Scale;
        float Angle;
        /// A bit for each property that some clip has a track for; the others are left to other code.
        unsigned Animated = 0;
        Pose Rest;
        Pose Now;
        Pose FadeFrom;
    };
    struct Playback {
        const ClipSet::Clip* Clip = nullptr;
        float Time = 0;
        float FadeTime = 0;
        float FadeLength = 0;
        bool Settled = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Bind();
    void Sample();
    void FollowOriginal(const Animator& original, const CloneMap& copies);
    static void Apply(const Target& target);

    std::string mClipsName;
    std::string mStartState;
    float mStartTime = 0;
    bool mRealTime = false;
    std::shared_ptr<const ClipSet> mClips;
    std::vector<Target> mTargets;
    Playback mPlaying;
};

}  // namespace brisolet
