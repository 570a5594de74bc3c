/*
 * Ties a scene component to the audio port through one voice id, which is 0 while nothing has been
 * started. Starting, replacing the clip, hiding and destroying all go through `Stop`, so a source
 * never leaves an earlier voice running.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/assets.h"
#include "engine/audio/silent_audio.h"

namespace brisolet {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("clip", &AudioSource::mClipName, EReference::Sound);
    schema.Field("loop", &AudioSource::mLoop);
    schema.Field("volume", &AudioSource::mVolume);
    schema.Field("autoplay", &AudioSource::mAutoplay);
    schema.Copied(&AudioSource::mClip);
}

void AudioSource::OnCreate() {
    // A clip that is already set wins over the name.
    if (!mClip && !mClipName.empty()) mClip = Assets::FindSound(mClipName);
}

void AudioSource::OnEnable() {
    if (mAutoplay) Play();
}

void AudioSource::SetClip(std::shared_ptr<const Sound> clip) {
    Stop();
    mClip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    mVolume = Clamp01(volume);
    if (mVoice) AudioOrSilence().SetVolume(mVoice, mVolume);
}

void AudioSource::Play() {
    Stop();
    if (mClip) mVoice = AudioOrSilence().Play(mClip, {.Volume = mVolume, .Loop = mLoop, .MayStream = true});
}

void AudioSource::Stop() {
    // The id is cleared as it is handed over, so a second `Stop` does nothing.
    if (mVoice) AudioOrSilence().Stop(std::exchange(mVoice, 0));
}

bool AudioSource::IsPlaying() const {
    return mVoice && AudioOrSilence().IsPlaying(mVoice);
}

}  // namespace brisolet
