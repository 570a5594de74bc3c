/*
 * Plays sound effects, given by name or already loaded, at the caller's volume times the one in
 * the preferences.
 */
#include "ui/sound.h"

#include "engine/assets/assets.h"
#include "engine/audio/sound.h"
#include "engine/ports/preferences.h"

namespace brisolet::ui {
namespace {

constexpr std::string_view kVolumeKey = "Sound";
constexpr float kDefaultVolume = 0.5f;

}  // namespace

float SoundVolume() {
    // Clamped on reading too, so a stored 1.5 counts as 1.
    return Clamp01(Port<Preferences>::Get().GetFloat(kVolumeKey, kDefaultVolume));
}

void SetSoundVolume(float volume) {
    Port<Preferences>::Get().SetFloat(kVolumeKey, Clamp01(volume));
}

void PlaySound(std::string_view name, float volume) {
    if (!name.empty()) PlaySound(Assets::FindSound(name), volume);
}

void PlaySound(const std::shared_ptr<const Sound>& sound, float volume) {
    // A sound asked for at 0.8 with the preference at 0.5 plays at 0.4.
    if (sound) PlayEffect(sound, volume * SoundVolume());
}

void SoundPlayer::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("sound", &SoundPlayer::mSound, EReference::Sound);
    schema.Field("volume", &SoundPlayer::mVolume);
    schema.Choice("play", &SoundPlayer::mWhenShown, {{"manual", false}, {"shown", true}});
}
REGISTER_COMPONENT(SoundPlayer);

void SoundPlayer::OnEnable() {
    // Runs whenever the component is enabled, not just the first time.
    if (mWhenShown) Play();
}

}  // namespace brisolet::ui
