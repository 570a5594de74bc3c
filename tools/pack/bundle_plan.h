#pragma once

#include <map>
#include <set>
#include <string>

#include "pack/source.h"

namespace brisolet::pack {

/// Where a file goes: the names of bundles, or `kBuiltIn`.
using Homes = std::set<std::string>;
inline const std::string kBuiltIn;

/// What bundles.toml says.
class BundlePlan {
public:
    enum class EList { Scenes, Art, Sounds };

    void Read(const Source& source, Problems& problems);

    int Version() const { return mVersion; }
    const Homes& Bundles() const { return mBundles; }
    /// Also notes that the thing exists.
    Homes Claim(EList list, const std::string& name);
    void ReportUnclaimed(Problems& problems) const;

private:
    struct Listing {
        Place Where;
        Homes Bundles;
        bool Claimed = false;
    };

    int mVersion = 0;
    Homes mBundles;
    std::map<std::pair<EList, std::string>, Listing> mListings;
};

}  // namespace brisolet::pack
