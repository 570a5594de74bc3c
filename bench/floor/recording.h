#pragma once

#include <SDL.h>

#include <cstdint>
#include <istream>
#include <ostream>
#include <span>
#include <vector>

/// A recording of the game's draw lists, written and read on one machine: a `Header`, then for each texture a
/// `Texture` and its pixels, then for each frame a `Frame`, and for each of its calls a `Call`, its vertices and
/// its indices.
namespace brisolet::recording {

struct Header {
    int Width;
    int Height;
    int Textures;
    int Frames;
};

struct Texture {
    uint32_t Id;
    int Width;
    int Height;
};

struct Frame {
    SDL_Color Background;
    int Calls;
};

struct Call {
    uint32_t TextureId;
    int IsClipped;
    SDL_Rect Clip;
    int Vertices;
    int Indices;
};

template <class T>
void Write(std::ostream& file, const T& value) {
    file.write(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
void WriteMany(std::ostream& file, std::span<const T> values) {
    file.write(reinterpret_cast<const char*>(values.data()), std::streamsize(values.size_bytes()));
}

template <class T>
T Read(std::istream& file) {
    T value{};
    file.read(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

template <class T>
std::vector<T> ReadMany(std::istream& file, size_t count) {
    std::vector<T> values(count);
    file.read(reinterpret_cast<char*>(values.data()), std::streamsize(count * sizeof(T)));
    return values;
}

}  // namespace brisolet::recording
