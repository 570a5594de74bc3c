/*
 * Renders the game's music and effects from text sources and hands them to the output. Tracks are
 * first listed with a key and a function that makes them, then fetched from the cache or made in
 * parallel, and last claimed and appended one by one in list order. Music and effects differ in
 * how their loudness is measured and in their encoding.
 */
#include "engine/assets/packed.h"
#include "pack/audio/synthesis.h"
#include "pack/steps.h"

namespace brisolet::pack {
namespace {

// Music is measured over its whole length and lies under the effects, which are measured where they are loudest.
constexpr float kMusicDecibels = -23;
constexpr float kEffectDecibels = -18;
constexpr double kEffectStretchSeconds = 0.1;
// As a peak, this is 80 decibels below 1.
constexpr float kInaudible = 1e-4f;

struct Track {
    std::string Name;
    Place Where;
    // Made from the source and the method, so it changes when either does.
    std::string Key;
    // Holds its own copy of the score or recipe, as it runs after `ListTracks` has returned.
    std::function<std::string()> Make;
    std::string Bytes;
};

// Guards the steps after it: no gain can bring silence to a given loudness.
bool IsAudible(const Waveform& sound, const Place& place, Problems& problems) {
    if (sound.Peak() > kInaudible) return true;
    problems.Error(place, "this is silent");
    return false;
}

std::string FinishEffect(Waveform sound, float decibels, const Place& place, Problems& problems) {
    if (!IsAudible(sound, place, problems)) return {};
    sound.TrimTail();
    // The recipe's own decibels shift the common level: -6 gives -24.
    sound.SetLoudness(kEffectDecibels + decibels, kEffectStretchSeconds);
    return sound.Encode("wav");
}

std::string MakeLoop(const Source& score, Problems& problems) {
    auto played = Perform(score, problems);
    // `Perform` gives nothing when it fails, so this is tested before the sound is touched.
    if (!played || !IsAudible(played->Sound, score.AtLine(1), problems)) return {};
    played->Sound.WrapInto(played->Seconds);
    // Measured after the wrapping, so over the loop as it will be encoded, and over its whole
    // length.
    played->Sound.SetLoudness(kMusicDecibels, played->Seconds);
    return played->Sound.Encode("ogg");
}

std::string MakeJingle(const Source& score, Problems& problems) {
    const auto played = Perform(score, problems);
    // A jingle is written as a score but levelled as an effect, with no shift of its own.
    return played ? FinishEffect(played->Sound, 0, score.AtLine(1), problems) : "";
}

std::string MakeEffect(const Recipe& recipe, Problems& problems) {
    const auto sound = Synthesize(recipe, problems);
    return sound ? FinishEffect(*sound, recipe.Decibels, recipe.Where, problems) : "";
}

std::vector<Track> ListTracks(const fs::path& folder, Problems& problems) {
    std::vector<Track> tracks;
    const auto addScores = [&](std::string_view kind, std::string_view method, auto make) {
        for (const Source& score : ReadSources(folder / kind, ".abc")) {
            // The method is part of the key, so the same score in both folders gives two different
            // sounds.
            tracks.push_back({score.Name(), score.AtLine(1), Cache::KeyOf({method, score.Text()}),
                              [score, make, &problems] { return make(score, problems); }});
        }
    };
    addScores("music", "loop 1", MakeLoop);
    addScores("effects", "jingle 1", MakeJingle);
    for (const Source& source : ReadSources(folder / "effects", ".sfx")) {
        for (const Recipe& recipe : ReadRecipes(source, problems)) {
            // Neither name nor place is in the key, so renaming or moving a recipe doesn't require
            // making it again.
            tracks.push_back({recipe.Name, recipe.Where,
                              Cache::KeyOf({"effect 1", recipe.Layers, std::to_string(recipe.Decibels)}),
                              [recipe, &problems] { return MakeEffect(recipe, problems); }});
        }
    }
    return tracks;
}

}  // namespace

void PackAudio(Job& job) {
    std::vector<Track> tracks = ListTracks(job.Content / "audio", job.Problems);
    // Each thread writes to its own track, and the list doesn't change size meanwhile.
    InParallel(tracks.size(), [&](size_t i) { tracks[i].Bytes = job.Cache.FindOrMake(tracks[i].Key, tracks[i].Make); });
    for (Track& track : tracks) {
        const Homes homes = job.Plan.Claim(BundlePlan::EList::Sounds, track.Name);
        job.Catalog.Define(EReference::Sound, track.Name, track.Where, homes);
        // The ending is the same for all tracks, though loops are encoded as ogg and the others as
        // wav.
        job.Output.Append(homes, track.Name + std::string(kSoundEnding), std::move(track.Bytes));
    }
}

}  // namespace brisolet::pack
