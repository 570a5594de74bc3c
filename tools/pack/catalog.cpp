/*
 * Keeps a table of names for each kind of reference and checks uses against it. Require looks a
 * name up at once, so everything it may refer to must have gone through Define before. Both report
 * to mProblems and carry on.
 */
#include "pack/catalog.h"

#include <fmt/format.h>

namespace brisolet::pack {
namespace {

std::string_view NounOf(EReference kind) {
    switch (kind) {
        case EReference::Sprite: return "sprite";
        case EReference::Sound: return "sound";
        case EReference::Clips: return "clip set";
        case EReference::Prefab: return "object tree";
        case EReference::Text: return "text key";
        default: return "name";
    }
}

}  // namespace

void Catalog::Define(EReference kind, const std::string& name, const Place& place, Homes homes) {
    // On a duplicate, try_emplace leaves the first definition in place, homes included.
    const auto [entry, isNew] = mDefined[kind].try_emplace(name, Definition{place, std::move(homes)});
    if (isNew) return;
    mProblems.Error(place, "the {} \"{}\" is already defined at {}", NounOf(kind), name,
                    entry->second.Where.ToString());
}

void Catalog::Require(EReference kind, const std::string& name, const Place& place, const Homes& homes) {
    const auto& known = mDefined[kind];
    const auto found = known.find(name);
    if (found == known.end()) {
        mProblems.Error(place, "there is no {} \"{}\"{}", NounOf(kind), name, Suggestion(name, known));
        return;
    }
    const Homes& packedInto = found->second.PackedInto;
    if (packedInto.contains(kBuiltIn)) return;
    for (const std::string& home : homes) {
        // Each home of the user has to hold the thing itself. A user in bundles a and b that needs
        // a sound packed only into a is reported once, for b.
        if (packedInto.contains(home)) continue;
        mProblems.Error(place, "the {} \"{}\" is only in the bundle {}, but is needed by {}", NounOf(kind), name,
                        fmt::format("{}", fmt::join(packedInto, ", ")),
                        home == kBuiltIn ? "built-in content" : "the bundle " + home);
    }
}

}  // namespace brisolet::pack
