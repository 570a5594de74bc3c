/*
 * Reads a clip set from XML and works out a track's value at a given time. The constructor parses
 * the text and has a `ClipReader` fill the set; the reader notes each problem with its offset and
 * carries on, leaving out only the tracks it can't use. Tracks share their paths through indices
 * into one list, which is how a player matches them to objects.
 */
#include "engine/motion/clips.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"

namespace brisolet {
namespace {

class ClipReader {
public:
    explicit ClipReader(ClipSet& set) : mSet(set) {}

    void Read(pugi::xml_node root) {
        Expect(root, "Clips", {"name", "default"});
        mSet.Default = root.attribute("default").value();
        for (const auto element : root.children()) ReadClip(element);
        // Names are checked only after every clip has been read, so `next` may name a clip further
        // down.
        ExpectClip(root, mSet.Default);
        for (const auto element : root.children()) ExpectClip(element, element.attribute("next").value());
    }

private:
    void Complain(pugi::xml_node element, std::string text) {
        mSet.Problems.push_back({static_cast<size_t>(element.offset_debug()), std::move(text)});
    }

    // Notes a wrong tag or attribute but doesn't stop the caller, which reads the element all the
    // same. Under a wrong tag the attributes aren't checked.
    void Expect(pugi::xml_node element, std::string_view tag, std::initializer_list<std::string_view> attributes) {
        if (element.name() != tag) return Complain(element, fmt::format("expected <{}>", tag));
        for (const auto attribute : element.attributes()) {
            if (std::ranges::find(attributes, attribute.name()) != attributes.end()) continue;
            Complain(element, fmt::format("{} has no attribute \"{}\"", tag, attribute.name()));
        }
    }

    void ExpectClip(pugi::xml_node element, std::string_view name) {
        // An empty name means that none was given, which is allowed.
        if (!name.empty() && !mSet.Find(name)) Complain(element, fmt::format("there is no clip \"{}\"", name));
    }

    void ReadClip(pugi::xml_node element) {
        Expect(element, "Clip", {"name", "length", "loop", "next"});
        auto& clip = mSet.Clips.emplace_back();
        clip.Name = element.attribute("name").value();
        clip.Loop = element.attribute("loop").as_bool();
        clip.Next = element.attribute("next").value();
        float lastKey = 0;
        for (const auto child : element.children()) {
            const auto track = ReadTrack(child);
            if (!track) continue;
            // `ReadKeys` lets through only keys in the order of time and at least one of them, so
            // the back is there and is the latest.
            lastKey = std::max(lastKey, track->Keys.back().Time);
            clip.Tracks.push_back(*track);
        }
        // Without a `length`, tracks that end at 1 and 2 seconds make a clip of 2.
        clip.Length = element.attribute("length").as_float(lastKey);
    }

    std::optional<ClipSet::Track> ReadTrack(pugi::xml_node element) {
        // In the order of `EProperty`, since the position found is cast to it. An unknown name
        // gives 8, the value of `Count`, and is turned down below.
        constexpr std::string_view kProperties[] = {"x",      "y",      "rotation", "scale",
                                                    "scaleX", "scaleY", "opacity",  "active"};
        Expect(element, "Track", {"path", "property", "keys", "ease"});
        const auto property = std::ranges::find(kProperties, element.attribute("property").value());
        // The path joins `Paths` here, even if the track is then rejected.
        ClipSet::Track track{PathIndex(element.attribute("path").value()),
                             static_cast<ClipSet::EProperty>(property - kProperties), EEase::InOutSine};
        if (property == std::end(kProperties)) {
            Complain(element, "unknown property");
        } else if (!ParseValue(element.attribute("ease").as_string("InOutSine"), track.Ease)) {
            Complain(element, "unknown ease");
        } else if (!ReadKeys(element.attribute("keys").value(), track.Keys)) {
            Complain(element, "keys must be \"seconds:value\" pairs in the order of time");
        } else {
            return track;
        }
        return std::nullopt;
    }

    static bool ReadKeys(std::string_view text, std::vector<ClipSet::Key>& keys) {
        for (const auto word : Words(text)) {
            const auto halves = Split(word, ':');
            const auto time = ParseNumber<float>(halves.front());
            const auto value = ParseNumber<float>(halves.back());
            // A word with a single half has the same front and back, so the count is checked too.
            // Equal times are allowed and make a jump: "0:0 1:0 1:5" stays at 0 until 1 second and
            // is 5 from there.
            if (halves.size() != 2 || !time || !value || (!keys.empty() && *time < keys.back().Time)) return false;
            keys.push_back({*time, *value});
        }
        return !keys.empty();
    }

    int PathIndex(std::string_view path) {
        const auto index = std::ranges::find(mSet.Paths, path) - mSet.Paths.begin();
        // `index` is one past the end here, which is just where the new path goes.
        if (index == std::ssize(mSet.Paths)) mSet.Paths.emplace_back(path);
        return static_cast<int>(index);
    }

    ClipSet& mSet;
};

}  // namespace

float ClipSet::Track::At(float time) const {
    // The first key later than `time`. With keys 0:0, 1:4 and 2:0 and a linear ease, a time of
    // 1.25 falls between the last two and gives 3.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    // Before the first key its value holds. This needs a track with at least one key, as the
    // reader ensures.
    if (next == Keys.begin()) return next->Value;
    const Key& last = next[-1];
    // The last value holds after the end, and `Active` keeps each value until the next key.
    if (next == Keys.end() || Property == EProperty::Active) return last.Value;
    // `next` is later than `time` and `last` isn't, so the divisor is above 0.
    return std::lerp(last.Value, next->Value, brisolet::Ease(Ease, (time - last.Time) / (next->Time - last.Time)));
}

ClipSet::ClipSet(std::string_view xml) {
    pugi::xml_document document;
    const auto parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (parsed) {
        // Text that doesn't parse leaves the set without clips and with a single problem.
        ClipReader(*this).Read(document.document_element());
    } else {
        Problems.push_back({static_cast<size_t>(parsed.offset), parsed.description()});
    }
}

const ClipSet::Clip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(Clips, name, &Clip::Name);
    return found != Clips.end() ? &*found : nullptr;
}

}  // namespace brisolet
