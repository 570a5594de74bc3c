#pragma once

#include <memory>
#include <string>
#include <utility>

namespace brisolet {

/// A sound effect or a piece of music, as the bytes of its WAV or Ogg file.
class Sound {
public:
    Sound(std::string name, std::string bytes) : mName(std::move(name)), mBytes(std::move(bytes)) {}

    const std::string& Name() const { return mName; }
    const std::string& Bytes() const { return mBytes; }

private:
    std::string mName;
    std::string mBytes;
};

/// Plays the sound once, over whatever else is playing. Null plays nothing.
void PlayEffect(const std::shared_ptr<const Sound>& sound, float volume = 1);

}  // namespace brisolet
