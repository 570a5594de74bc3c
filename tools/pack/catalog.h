#pragma once

#include <map>
#include <string>

#include "engine/scene/schema.h"
#include "pack/bundle_plan.h"

namespace brisolet::pack {

/// Every named thing in the content, and where it is packed.
class Catalog {
public:
    explicit Catalog(Problems& problems) : mProblems(problems) {}

    /// Reports a name that is taken.
    void Define(EReference kind, const std::string& name, const Place& place, Homes homes = {kBuiltIn});
    /// Reports a name that isn't defined yet, or that a user packed into `homes` could not reach.
    void Require(EReference kind, const std::string& name, const Place& place, const Homes& homes = {kBuiltIn});

private:
    struct Definition {
        Place Where;
        Homes PackedInto;
    };

    Problems& mProblems;
    std::map<EReference, std::map<std::string, Definition>> mDefined;
};

}  // namespace brisolet::pack
