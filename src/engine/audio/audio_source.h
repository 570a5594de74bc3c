#pragma once

#include <memory>
#include <string>

#include "engine/audio/sound.h"
#include "engine/ports/audio.h"
#include "engine/scene/object.h"

namespace brisolet {

/// Plays one clip at a time, and falls silent when it is hidden or destroyed.
/// In content: `clip`, `loop`, `volume`, and `autoplay` to start whenever it is shown.
class AudioSource final : public Component {
public:
    static void Describe(Schema& schema);

    /// Null when none is set.
    const std::shared_ptr<const Sound>& Clip() const { return mClip; }
    /// Stops the clip that was playing.
    void SetClip(std::shared_ptr<const Sound> clip);
    /// From 0 to 1.
    float Volume() const { return mVolume; }
    void SetVolume(float volume);

    /// From the clip's beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    std::string mClipName;
    std::shared_ptr<const Sound> mClip;
    bool mLoop = false;
    bool mAutoplay = false;
    float mVolume = 1;
    VoiceId mVoice = 0;
};

}  // namespace brisolet
