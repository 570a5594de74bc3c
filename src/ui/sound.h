#pragma once

#include <string>
#include <string_view>

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace brisolet::ui {

/// The volume of sound effects, from 0 to 1. It is kept in the preferences.
float SoundVolume();
void SetSoundVolume(float volume);

/// Plays the sound of that name at the effects' volume. An empty name is silence.
void PlaySound(std::string_view name, float volume = 1);
/// The same for one that is loaded already, or null.
void PlaySound(const std::shared_ptr<const Sound>& sound, float volume = 1);

/// A sound that a layout chooses.
class SoundPlayer final : public Component {
public:
    static void Describe(Schema& schema);

    void Play() const { PlaySound(mSound, mVolume); }

private:
    void OnEnable() override;

    std::string mSound;
    float mVolume = 1;
    bool mWhenShown = false;
};

}  // namespace brisolet::ui
