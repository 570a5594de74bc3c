/*
 * Starts sounds whose voice id is dropped, so they can't be stopped or adjusted afterwards.
 */
#include "engine/audio/sound.h"

#include "engine/audio/silent_audio.h"
#include "engine/core/math.h"

namespace brisolet {

void PlayEffect(const std::shared_ptr<const Sound>& sound, float volume) {
    if (sound && volume > 0) AudioOrSilence().Play(sound, {.Volume = Clamp01(volume)});
}

}  // namespace brisolet
