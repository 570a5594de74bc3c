/*
 * Plays the background music on MainScript's audio source and fades it in and out. Starting,
 * stopping and replaying go through StartFade, which keeps one fade at a time in gFade. An
 * immediate stop and a volume change end that fade and set the volume themselves. Fades upwards
 * aim at the volume saved with the player.
 */
#include "data/player_data_manager.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/core/time.h"
#include "engine/motion/ease.h"
#include "shell/main_script.h"

namespace brisolet {
namespace {

constexpr float kFadeInSeconds = 2;
constexpr float kFadeOutSeconds = 0.8f;

/// A new fade takes over from the one that runs.
RoutineHandle gFade;

float ChosenVolume() {
    return static_cast<float>(Player().UserAttrib().SoundVolume) / 100;
}

// A routine in real time and not a tween: a scene change kills every tween and a pause stops game
// time, and either would leave the music at half its volume.
Routine Fade(Handle<AudioSource> source, float to, float seconds, EEase ease, bool thenStop) {
    // Starting from the present volume lets a new fade take over halfway without a jump. A linear
    // fade from 0.7 to 0 in 0.8 s stands at 0.35 after 0.4 s.
    const float from = source->Volume();
    for (float elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        elapsed += Time::RealDelta();
        source->SetVolume(std::lerp(from, to, Ease(ease, elapsed / seconds)));
    }
    if (thenStop) source->Stop();
}

void StartFade(AudioSource& source, float to, float seconds, EEase ease, bool thenStop = false) {
    gFade.Stop();
    gFade = source.StartRoutine(Fade(source, to, seconds, ease, thenStop));
}

}  // namespace

void MainScript::PlayBackgroundMusic(std::string_view clipName) {
    if (clipName.empty() || !mAudioSource) return;
    // Asking for the clip that is already set changes nothing, so the same music is not restarted.
    if (mAudioSource->Clip() && mAudioSource->Clip()->Name() == clipName) return;
    PlayBackgroundMusic(Assets::FindSound(clipName));
}

void MainScript::PlayBackgroundMusic(std::shared_ptr<const Sound> clip) {
    if (!clip || !mAudioSource) return;
    mAudioSource->SetClip(std::move(clip));
    // The volume drops before Play, or the clip would be heard at the old volume until the fade's
    // first step.
    mAudioSource->SetVolume(0);
    mAudioSource->Play();
    StartFade(*mAudioSource, ChosenVolume(), kFadeInSeconds, EEase::OutQuad);
}

void MainScript::StopBackgroundMusic() {
    if (mAudioSource) StartFade(*mAudioSource, 0, kFadeOutSeconds, EEase::Linear, true);
}

void MainScript::StopBackgroundMusicImmediatly() {
    if (!mAudioSource) return;
    gFade.Stop();
    mAudioSource->SetVolume(0);
    mAudioSource->Stop();
}

void MainScript::ReplayBackgroundMusic() {
    if (!mAudioSource || mAudioSource->IsPlaying()) return;
    mAudioSource->Play();
    StartFade(*mAudioSource, ChosenVolume(), kFadeInSeconds, EEase::Linear);
}

void MainScript::SetBackgroundMusicVolume(float volume) {
    Player().UserAttrib().SoundVolume = static_cast<int>(volume * 100);
    // A running fade would overwrite the new volume on its next frame. The setting above is a
    // whole percentage with the rest cut off: 0.755 is stored as 75.
    gFade.Stop();
    if (mAudioSource) mAudioSource->SetVolume(volume);
    Player().Save();
}

}  // namespace brisolet
