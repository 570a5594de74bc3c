/*
 * Does the arithmetic on samples, and moves them from and to files. Mix, WrapInto, TrimTail and
 * SetLoudness change Samples in place, while Encode only reads them and has sox write the format.
 * Samples counts the values of all channels together, so a length has to stay a multiple of
 * Channels, or left and right would swap.
 */
#include "pack/audio/waveform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "pack/system.h"

namespace brisolet::pack {
namespace {

/// Leaves room for what lossy coding adds to a peak.
constexpr float kHighestPeak = 0.85f;
// About 54 dB under the loudest sample.
constexpr float kSilenceBelowPeak = 0.002f;
constexpr double kFadeSeconds = 0.004;

}  // namespace

Waveform Waveform::Read(const std::string& path, int channels) {
    const std::string bytes = ReadBytes(path).value_or("");
    // Bytes at the end that don't fill a float are dropped.
    Waveform wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    if (!wave.Samples.empty()) std::memcpy(wave.Samples.data(), bytes.data(), wave.Samples.size() * sizeof(float));
    return wave;
}

size_t Waveform::SamplesIn(double seconds) const {
    // Rounds before multiplying, so the result is a whole number of frames.
    return std::lround(seconds * kSampleRate) * Channels;
}

float Waveform::Peak() const {
    float peak = 0;
    for (const float sample : Samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Waveform::Mix(const Waveform& other) {
    Samples.resize(std::max(Samples.size(), other.Samples.size()));
    for (size_t i = 0; i < other.Samples.size(); ++i) Samples[i] += other.Samples[i];
}

void Waveform::WrapInto(double seconds) {
    // At least one frame, as the modulo below can't take a length of 0.
    const size_t length = std::max<size_t>(SamplesIn(seconds), Channels);
    // Sound may wrap more than once: with a length of 100, sample 250 is added to sample 50. A
    // sound that is too short is filled up with zeros by the resize.
    for (size_t i = length; i < Samples.size(); ++i) Samples[i % length] += Samples[i];
    Samples.resize(length);
}

void Waveform::TrimTail() {
    // A sound of zeros alone has a limit of 0, and the <= below then drops all of it.
    const float silence = Peak() * kSilenceBelowPeak;
    size_t length = Samples.size();
    while (length > 0 && std::abs(Samples[length - 1]) <= silence) --length;
    // Rounds up to a whole frame: in stereo, 7 samples become 8.
    Samples.resize((length + Channels - 1) / Channels * Channels);

    const size_t fade = std::min(SamplesIn(kFadeSeconds), Samples.size());
    // Counts from the end, so the very last sample becomes 0 and the factor grows towards the
    // start of the fade.
    for (size_t i = 0; i < fade; ++i) Samples[Samples.size() - 1 - i] *= float(i) / float(fade);
}

void Waveform::SetLoudness(float decibels, double stretchSeconds) {
    const size_t stretch = std::max<size_t>(SamplesIn(stretchSeconds), 1);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < Samples.size(); ++i) {
        // A sliding sum of squares: each sample comes in once and leaves when the stretch has
        // moved past it. A sound shorter than the stretch is still divided by the full stretch, as
        // if silence followed it.
        energy += Samples[i] * Samples[i];
        if (i >= stretch) energy -= Samples[i - stretch] * Samples[i - stretch];
        most = std::max(most, energy);
    }
    if (most == 0) return;
    const auto level = float(std::sqrt(most / double(stretch)));
    // The smaller gain wins. For -14 dB at a level of 0.1 the gain would be about 2, but a peak of
    // 0.5 allows only 0.85 / 0.5 = 1.7.
    const float gain = std::min(std::pow(10.0f, decibels / 20) / level, kHighestPeak / Peak());
    for (float& sample : Samples) sample *= gain;
}

std::string Waveform::Encode(const std::string& format) const {
    const Scratch scratch;
    const std::string raw = scratch / "sound.f32";
    const std::string encoded = scratch / ("sound." + format);
    WriteBytes(raw, {reinterpret_cast<const char*>(Samples.data()), Samples.size() * sizeof(float)});
    // -R and -D keep random numbers out of the result.
    const bool isOgg = format == "ogg";
    const auto result = RunProgram({"sox", "-R", "-D", "-r", std::to_string(kSampleRate), "-c",
                                    std::to_string(Channels), raw, isOgg ? "-C" : "-b", isOgg ? "3" : "16", encoded});
    if (!result.Succeeded) throw std::runtime_error(result.Output);
    return ReadBytes(encoded).value();
}

}  // namespace brisolet::pack
