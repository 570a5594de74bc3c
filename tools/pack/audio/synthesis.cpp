/*
 * Turns text into sound by running other programs on files in scratch folders. Perform takes a
 * score through abc2midi and then fluidsynth; ReadRecipes splits a source into recipes, and
 * Synthesize has sox make the layers of one and adds them up. Mistakes in the content go to
 * Problems, and the result is then empty or lacks that recipe. A missing sound font or a failed
 * fluidsynth throws instead.
 */
#include "pack/audio/synthesis.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/core/strings.h"
#include "pack/audio/midi.h"
#include "pack/system.h"

namespace brisolet::pack {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr float kLongestLayerSeconds = 30;

/// Warnings count too: most are about a bar of the wrong length, which would put the voices out of step.
bool ReportComplaints(std::string_view output, const Source& score, Problems& problems) {
    bool found = false;
    for (const std::string_view text : Split(output, '\n')) {
        if (!text.starts_with("Error") && !text.starts_with("Warning")) continue;
        int line = 1;
        std::sscanf(std::string(text).c_str(), "%*s in line-char %d", &line);
        problems.Error(score.AtLine(line), "{}", Trim(text.substr(text.find(':') + 1)));
        found = true;
    }
    return found;
}

std::optional<std::string> ToMidi(const Source& score, Problems& problems) {
    const Scratch scratch;
    WriteBytes(scratch / "score.abc", score.Text() + '\n');
    const auto result = RunProgram({"abc2midi", scratch / "score.abc", "-o", scratch / "score.mid"});
    if (ReportComplaints(result.Output, score, problems)) return std::nullopt;
    auto midi = ReadBytes(scratch / "score.mid");
    // Reached only without complaints, so a missing file here means that abc2midi found nothing to
    // convert.
    if (result.Succeeded && midi) return midi;
    problems.Error(score.AtLine(1), "there is no tune: one starts with X: and has K: before its notes");
    return std::nullopt;
}

std::optional<Recipe> ReadRecipe(std::string_view line, const Place& place) {
    const size_t colon = line.find(':');
    std::string_view name = Trim(line.substr(0, colon));
    if (colon == line.npos || name.empty() || std::ranges::count(Split(name, '/'), "..") || name[0] == '/')
        return std::nullopt;

    // The level sits between the last space and the closing dB, so a name may hold spaces itself.
    // "ui/big click -3dB" gives "ui/big click" and -3. A last word that ends in dB but isn't a
    // number makes the whole line fail.
    const size_t space = name.rfind(' ');
    const bool hasLevel = space != name.npos && name.ends_with("dB");
    const auto decibels = hasLevel ? ParseNumber<float>(name.substr(space, name.size() - space - 2)) : 0.0f;
    if (!decibels) return std::nullopt;
    if (hasLevel) name = Trim(name.substr(0, space));
    return Recipe{std::string(name), place, *decibels, std::string(line.substr(colon + 1))};
}

std::optional<Waveform> SynthesizeLayer(std::string_view layer, const Place& place, Problems& problems) {
    std::vector<std::string> effects;
    for (const std::string_view word : Split(Trim(layer), ' ')) {
        if (!word.empty()) effects.emplace_back(word);
    }
    // Without a length, sox would never stop.
    const auto seconds = effects.size() > 1 && effects[0] == "synth" ? ParseNumber<float>(effects[1]) : std::nullopt;
    // Written as a negated range so that a NaN, which fails every comparison, is refused too.
    if (!seconds || !(*seconds > 0 && *seconds <= kLongestLayerSeconds)) {
        problems.Error(place, "a layer starts with \"synth SECONDS\", at most {}", kLongestLayerSeconds);
        return std::nullopt;
    }
    const Scratch scratch;
    const std::string raw = scratch / "layer.f32";
    // With -n there is no input file: the effects after the output name make the sound. Each word
    // is an argument of its own.
    std::vector<std::string> command = {"sox", "-R", "-V1", "-r", std::to_string(kSampleRate), "-c", "1", "-n", raw};
    command.insert(command.end(), effects.begin(), effects.end());
    const auto result = RunProgram(command);
    if (result.Succeeded) return Waveform::Read(raw, 1);
    // Quotes the layer because the place is only the line where the recipe starts, even for layers
    // on later lines.
    problems.Error(place, "{} (in \"{}\")", Split(result.Output, '\n')[0], Trim(layer));
    return std::nullopt;
}

}  // namespace

std::optional<Performance> Perform(const Source& score, Problems& problems) {
    const auto midi = ToMidi(score, problems);
    if (!midi) return std::nullopt;
    // fluidsynth would carry on with any other instruments that it finds.
    if (!fs::exists(kSoundFont)) throw std::runtime_error(fmt::format("{} is missing", kSoundFont));

    const Scratch scratch;
    WriteBytes(scratch / "score.mid", WithRingOut(*midi));
    // The empty command file stands in for the user's own, and -i keeps fluidsynth from waiting
    // for commands. Raw floats in two channels are what Waveform::Read expects below.
    const auto result = RunProgram({"fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1",
                                    "-r", std::to_string(kSampleRate), "-T", "raw", "-O", "float", "-F",
                                    scratch / "score.f32", kSoundFont, scratch / "score.mid"});
    if (!result.Succeeded) throw std::runtime_error(result.Output);
    // The seconds come from the MIDI as converted, without the silent track, so Sound normally
    // runs longer than Seconds.
    return Performance{Waveform::Read(scratch / "score.f32", 2), MidiSeconds(*midi)};
}

std::vector<Recipe> ReadRecipes(const Source& source, Problems& problems) {
    std::vector<Recipe> recipes;
    int number = 0;
    for (std::string_view line : Split(source.Text(), '\n')) {
        const Place place = source.AtLine(++number);
        line = Trim(line);
        if (line.empty() || line.starts_with('#')) continue;
        // A line that starts with | carries on the recipe above, and its | becomes the separator:
        // "Boom: synth 1 sine 80" and "| synth 0.2 noise" make two layers. Before the first recipe
        // it is read as a recipe itself.
        if (line.starts_with('|') && !recipes.empty()) {
            recipes.back().Layers += line;
        } else if (auto recipe = ReadRecipe(line, place)) {
            recipes.push_back(std::move(*recipe));
        } else {
            problems.Error(place, "expected \"Name: synth ...\" or \"Name -3dB: synth ...\"");
        }
    }
    return recipes;
}

std::optional<Waveform> Synthesize(const Recipe& recipe, Problems& problems) {
    Waveform mix;
    for (const std::string_view layer : Split(recipe.Layers, '|')) {
        const auto sound = SynthesizeLayer(layer, recipe.Where, problems);
        // One bad layer drops the whole effect, and the layers after it are not tried. Decibels is
        // not applied here; that is left to the caller.
        if (!sound) return std::nullopt;
        mix.Mix(*sound);
    }
    return mix;
}

}  // namespace brisolet::pack
