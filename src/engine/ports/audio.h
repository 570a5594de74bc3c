#pragma once

#include <cstdint>
#include <memory>

#include "engine/ports/port.h"

namespace brisolet {

class Sound;

/// One playing of a sound. 0 is none, and the id of one that has ended is harmless.
using VoiceId = uint32_t;

/// The game plays through `PlayEffect` and `AudioSource`.
class Audio : public PortInterface {
public:
    struct Playback {
        float Volume = 1;
        bool Loop = false;
        /// It may be long, and is better decoded as it plays.
        bool MayStream = false;
    };

    virtual VoiceId Play(const std::shared_ptr<const Sound>& sound, const Playback& playback) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

}  // namespace brisolet
