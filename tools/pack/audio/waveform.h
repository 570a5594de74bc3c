#pragma once

#include <string>
#include <vector>

namespace brisolet::pack {

inline constexpr int kSampleRate = 44100;

/// Sound being worked on: interleaved samples, full scale at 1.
struct Waveform {
    int Channels = 1;
    std::vector<float> Samples;

    /// From a file of raw floats; empty when it is missing.
    static Waveform Read(const std::string& path, int channels);

    size_t SamplesIn(double seconds) const;
    float Peak() const;

    void Mix(const Waveform& other);
    /// Cuts it to that length, adding what rang on beyond it to the start.
    void WrapInto(double seconds);
    /// Drops the silence at the end, and fades the last instant so that it doesn't click.
    void TrimTail();
    /// Brings its loudest stretch of that length to the level, or as near as leaves the peaks unclipped.
    void SetLoudness(float decibels, double stretchSeconds);

    /// The bytes of a "wav" or an "ogg" file.
    std::string Encode(const std::string& format) const;
};

}  // namespace brisolet::pack
