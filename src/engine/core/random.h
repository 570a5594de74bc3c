#pragma once

#include <cstdint>

namespace brisolet {

/// A small generator whose sequence depends on the seed alone, on every platform.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : mState(seed) {}

    /// From `min` up to but not including `max`. Equal bounds give that bound; inverted bounds give
    /// a value from `min` down to but not including `max`.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);

private:
    uint64_t Next();

    uint64_t mState;
};

/// The one stream that the game's rules draw from. Decoration uses streams of its own, so that it
/// can't change how a seeded run plays.
class Random {
public:
    static void Seed(uint64_t seed) { mStream = RandomStream(seed); }
    static int Range(int min, int max) { return mStream.Range(min, max); }
    static float Range(float min, float max) { return mStream.Range(min, max); }

private:
    static inline RandomStream mStream{0};
};

}  // namespace brisolet
