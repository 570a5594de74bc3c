/*
 * Plays sounds through SDL_mixer, either as the one music stream or as decoded chunks on channels.
 * Play chooses the way and returns a voice number, by which SetVolume, Stop and IsPlaying find the
 * sound again. A channel's entry is overwritten by its next sound, so an older number no longer
 * matches it. Pausing also locks the audio device, and resuming or destroying the object unlocks
 * it.
 */
#include "desktop/window/sdl_audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound.h"
#include "engine/core/log.h"

namespace brisolet {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

// A volume of 0.5 becomes 64 of the mixer's 128.
int ToMixerVolume(float volume) {
    return int(std::lround(volume * MIX_MAX_VOLUME));
}

// Nothing is copied, so the sound's bytes have to stay alive as long as something reads through
// this.
SDL_RWops* OpenBytes(const Sound& sound) {
    return SDL_RWFromConstMem(sound.Bytes().data(), int(sound.Bytes().size()));
}

void LogUnplayable(const Sound& sound) {
    Log::Error("Couldn't decode the sound {}: {}", sound.Name(), Mix_GetError());
}

}  // namespace

SdlAudio::SdlAudio() {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) throw SdlError("no sound device");
    Mix_AllocateChannels(kChannelCount);
}

SdlAudio::~SdlAudio() {
    // Closing waits for the mixing thread, which would wait for the lock for ever.
    ReleaseDevice();
    // Music and chunks have to be freed while the mixer is still open.
    mStream.reset();
    mDecoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

VoiceId SdlAudio::Play(const std::shared_ptr<const Sound>& sound, const Playback& playback) {
    // The mixer plays one piece of music at a time, so a second Ogg sound goes to a channel while
    // the first is streaming.
    const bool stream = playback.MayStream && sound->Bytes().starts_with("OggS") && !Mix_PlayingMusic();
    return stream ? Stream(sound, playback) : PlayOnChannel(sound, playback);
}

VoiceId SdlAudio::Stream(const std::shared_ptr<const Sound>& sound, const Playback& playback) {
    mStream.reset(Mix_LoadMUS_RW(OpenBytes(*sound), true));
    mStreamVoice = {++mLastVoice, sound};
    Mix_VolumeMusic(ToMixerVolume(playback.Volume));
    // Music counts plays, so 1 means once; a channel counts repeats, so there 0 means once.
    if (!mStream || Mix_PlayMusic(mStream.get(), playback.Loop ? kForever : 1) != 0) LogUnplayable(*sound);
    return mLastVoice;
}

VoiceId SdlAudio::PlayOnChannel(const std::shared_ptr<const Sound>& sound, const Playback& playback) {
    Mix_Chunk* chunk = Decoded(sound);
    const int channel = Mix_GroupAvailable(kAllChannels);
    // With every channel busy, one more sound would not be heard anyway.
    if (!chunk || channel < 0) return 0;
    mChannels[channel] = {++mLastVoice, sound};
    Mix_Volume(channel, ToMixerVolume(playback.Volume));
    Mix_PlayChannel(channel, chunk, playback.Loop ? kForever : 0);
    return mLastVoice;
}

Mix_Chunk* SdlAudio::Decoded(const std::shared_ptr<const Sound>& sound) {
    if (const auto found = mDecoded.find(sound); found != mDecoded.end()) return found->second.get();
    // On a miss, chunks whose sound no longer exists are freed before another is decoded.
    std::erase_if(mDecoded, [](const auto& entry) { return entry.first.expired(); });
    Mix_Chunk* chunk = Mix_LoadWAV_RW(OpenBytes(*sound), true);
    if (!chunk) LogUnplayable(*sound);
    // A failed decode is stored as null, so a broken sound is logged once and not decoded at each
    // play.
    mDecoded[sound].reset(chunk);
    return chunk;
}

int SdlAudio::ChannelOf(VoiceId voice) const {
    const auto found = std::ranges::find(mChannels, voice, &Voice::Id);
    // Play returns 0 for a sound that was not started, so 0 must not match a channel.
    return voice != 0 && found != mChannels.end() ? int(found - mChannels.begin()) : -1;
}

void SdlAudio::SetVolume(VoiceId voice, float volume) {
    if (IsStream(voice)) Mix_VolumeMusic(ToMixerVolume(volume));
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, ToMixerVolume(volume));
}

void SdlAudio::Stop(VoiceId voice) {
    if (IsStream(voice)) Mix_HaltMusic();
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool SdlAudio::IsPlaying(VoiceId voice) const {
    if (IsStream(voice)) return Mix_PlayingMusic();
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel);
}

void SdlAudio::SetPaused(bool paused) {
    if (paused == (mHeldDevice != 0)) return;
    if (paused) {
        Mix_Pause(kAllChannels);
        Mix_PauseMusic();
        HoldDevice();
    } else {
        ReleaseDevice();
        Mix_Resume(kAllChannels);
        Mix_ResumeMusic();
    }
}

void SdlAudio::HoldDevice() {
    // The mixer keeps its device to itself, and it is the only one that this process opens.
    constexpr SDL_AudioDeviceID kMostDevices = 16;
    for (SDL_AudioDeviceID device = 1; device <= kMostDevices && !mHeldDevice; ++device) {
        // An id that is not open reports stopped, so the first other answer is the mixer's device.
        if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED) mHeldDevice = device;
    }
    // The audio callback can't run while the device is locked, so mixing stands still until
    // ReleaseDevice.
    if (mHeldDevice) SDL_LockAudioDevice(mHeldDevice);
}

void SdlAudio::ReleaseDevice() {
    // The id is cleared in the same step, so a second release does nothing, nor does the
    // destructor's when no device is held.
    if (mHeldDevice) SDL_UnlockAudioDevice(std::exchange(mHeldDevice, 0));
}

}  // namespace brisolet
