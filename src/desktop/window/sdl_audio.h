#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>

#include "desktop/ports/c_pointer.h"
#include "desktop/window/sdl_subsystem.h"
#include "engine/ports/audio.h"

namespace brisolet {

/// SDL_mixer: one Ogg stream for the music, and decoded sounds on channels for everything else.
class SdlAudio final : public Audio {
public:
    /// Throws `SdlError` when there is no sound device.
    SdlAudio();
    ~SdlAudio() override;

    VoiceId Play(const std::shared_ptr<const Sound>& sound, const Playback& playback) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

    /// Paused, SDL's mixing thread no longer wakes for each buffer: it waits for the device's lock, which is held.
    void SetPaused(bool paused);

private:
    static constexpr int kChannelCount = 32;

    struct Voice {
        VoiceId Id = 0;
        std::shared_ptr<const Sound> Source;
    };

    VoiceId Stream(const std::shared_ptr<const Sound>& sound, const Playback& playback);
    VoiceId PlayOnChannel(const std::shared_ptr<const Sound>& sound, const Playback& playback);
    Mix_Chunk* Decoded(const std::shared_ptr<const Sound>& sound);
    bool IsStream(VoiceId voice) const { return voice != 0 && voice == mStreamVoice.Id; }
    /// Below 0 when the voice is on none.
    int ChannelOf(VoiceId voice) const;
    void HoldDevice();
    void ReleaseDevice();

    SdlSubsystem mSubsystem{SDL_INIT_AUDIO, "no sound device"};
    VoiceId mLastVoice = 0;
    /// The mixer's device while the mixing thread is held up; 0 while it runs.
    SDL_AudioDeviceID mHeldDevice = 0;
    Voice mStreamVoice;
    CPointer<Mix_Music, Mix_FreeMusic> mStream;
    std::array<Voice, kChannelCount> mChannels;
    std::map<std::weak_ptr<const Sound>, CPointer<Mix_Chunk, Mix_FreeChunk>, std::owner_less<>> mDecoded;
};

}  // namespace brisolet
