#pragma once

#include <set>

#include "engine/ports/audio.h"

namespace brisolet {

/// What plays when there is no sound device: a loop lasts until it is stopped, anything else no time at all.
class SilentAudio final : public Audio {
public:
    VoiceId Play(const std::shared_ptr<const Sound>&, const Playback& playback) override {
        ++mLastVoice;
        if (playback.Loop) mLoops.insert(mLastVoice);
        return mLastVoice;
    }
    void SetVolume(VoiceId, float) override {}
    void Stop(VoiceId voice) override { mLoops.erase(voice); }
    bool IsPlaying(VoiceId voice) const override { return mLoops.contains(voice); }

private:
    VoiceId mLastVoice = 0;
    std::set<VoiceId> mLoops;
};

/// The host's audio port. A host without sound need not provide one.
inline Audio& AudioOrSilence() {
    return Port<Audio>::IsProvided() ? Port<Audio>::Get() : Port<Audio>::Provide<SilentAudio>();
}

}  // namespace brisolet
