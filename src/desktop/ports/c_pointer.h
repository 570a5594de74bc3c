#pragma once

#include <memory>

namespace brisolet {

template <auto Release>
struct Releaser {
    void operator()(auto* thing) const { Release(thing); }
};

/// Owns what a C library made: `CPointer<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto Release>
using CPointer = std::unique_ptr<T, Releaser<Release>>;

}  // namespace brisolet
