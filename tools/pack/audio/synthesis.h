#pragma once

#include <optional>

#include "pack/audio/waveform.h"
#include "pack/source.h"

namespace brisolet::pack {

struct Performance {
    /// Goes on for as long as the last notes ring.
    Waveform Sound;
    /// The length as written.
    double Seconds;
};

/// Plays an ABC score on General MIDI instruments, in stereo.
std::optional<Performance> Perform(const Source& score, Problems& problems);

/// One effect of an .sfx file.
struct Recipe {
    std::string Name;
    Place Where;
    float Decibels = 0;
    /// Chains of sox effects, with | between them.
    std::string Layers;
};

std::vector<Recipe> ReadRecipes(const Source& source, Problems& problems);
std::optional<Waveform> Synthesize(const Recipe& recipe, Problems& problems);

}  // namespace brisolet::pack
