/*
 * Reads which bundles each scene, art folder and sound belongs to, and answers for them by name.
 * Read fills mListings, Claim looks a name up and marks its listing, and ReportUnclaimed reports
 * the listings without a mark. So the calls must come in that order, with the report after the
 * last claim.
 */
#include "pack/bundle_plan.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cctype>

namespace brisolet::pack {
namespace {

const std::map<std::string_view, BundlePlan::EList> kLists = {
    {"scenes", BundlePlan::EList::Scenes}, {"art", BundlePlan::EList::Art}, {"sounds", BundlePlan::EList::Sounds}};

/// It becomes a file name and part of an address.
bool IsBundleName(std::string_view name) {
    // The cast to unsigned char matters: isalnum is undefined for negative values, which bytes
    // outside ASCII can be.
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

}  // namespace

void BundlePlan::Read(const Source& source, Problems& problems) {
    const auto placeOf = [&](const auto& part) { return source.AtLine(int(part.source().begin.line)); };
    const auto readBundle = [&](const std::string& bundle, const toml::table& lists) {
        // Noted before the lists are read, so a bundle with no lists still counts.
        mBundles.insert(bundle);
        for (const auto& [word, names] : lists) {
            const auto list = kLists.find(word.str());
            if (list == kLists.end() || !names.is_array()) {
                problems.Error(placeOf(word), "a bundle holds only the lists \"scenes\", \"art\" and \"sounds\"");
                continue;
            }
            for (const toml::node& name : *names.as_array()) {
                // A name listed by several bundles shares one listing, which gathers all of them.
                // Its place is that of the last mention.
                Listing& listing = mListings[{list->second, name.value_or(std::string())}];
                listing.Where = placeOf(name);
                listing.Bundles.insert(bundle);
            }
        }
    };

    try {
        // A syntax error throws before the loop starts, so nothing of such a file is taken over.
        for (const auto& [key, value] : toml::parse(source.Text())) {
            if (key == "version" && value.is_integer()) {
                mVersion = value.value_or(0);
            } else if (value.is_table() && IsBundleName(key)) {
                readBundle(std::string(key), *value.as_table());
            } else {
                problems.Error(placeOf(key), "expected the version, or a [bundle] named in letters, digits, - and _");
            }
        }
    } catch (const toml::parse_error& error) {
        problems.Error(placeOf(error), "{}", error.description());
    }
}

Homes BundlePlan::Claim(EList list, const std::string& name) {
    const auto found = mListings.find({list, name});
    // A name that no bundle lists is built in, which is not an error.
    if (found == mListings.end()) return {kBuiltIn};
    found->second.Claimed = true;
    return found->second.Bundles;
}

void BundlePlan::ReportUnclaimed(Problems& problems) const {
    // Indexed by the value of EList, so the order must match the enum.
    constexpr std::string_view kNouns[] = {"scene, layout or clip set", "folder of sprites under art/", "sound"};
    for (const auto& [key, listing] : mListings) {
        if (!listing.Claimed)
            problems.Error(listing.Where, "there is no {} \"{}\"", kNouns[int(key.first)], key.second);
    }
}

}  // namespace brisolet::pack
