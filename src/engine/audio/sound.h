#pragma once

#include <string>
#include <utility>

namespace brisolet {

/// The bytes of an Ogg or WAV file.
class Sound {
public:
    Sound(std::string name, std::string bytes) : mName(std::move(name)), mBytes(std::move(bytes)) {}

    const std::string& Name() const { return mName; }
    const std::string& Bytes() const { return mBytes; }

private:
    std::string mName;
    std::string mBytes;
};

}  // namespace brisolet
