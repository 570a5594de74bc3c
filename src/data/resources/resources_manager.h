#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/singleton.h"
#include "engine/core/strings.h"

namespace brisolet {

class Bundle;
class Prefab;

/// The bundles that were loaded for lasting use, by name.
class ResourcesManager : public Singleton<ResourcesManager> {
public:
    /// A bundle that this replaces is not unloaded.
    void OnAssetBundle(std::string_view name, std::shared_ptr<Bundle> bundle);

    /// From the bundle registered as `type` alone or, while there is none, from the built-in resources.
    /// Null when it isn't there. `Asset` is `Prefab`, or `std::string` for the bytes of a file.
    template <class Asset>
    std::shared_ptr<const Asset> Load(std::string_view type, std::string_view name) const;

    /// Releases the assets that nothing uses any more.
    void Clear();
    void RemoveAll();
    void Remove(std::string_view name);
    /// Empties the bundle, but keeps it registered and keeps what was loaded from it.
    void Unload(std::string_view name);

private:
    Bundle* Find(std::string_view name) const;

    StringMap<std::shared_ptr<Bundle>> mAssetBundles;
};

template <>
std::shared_ptr<const std::string> ResourcesManager::Load(std::string_view type, std::string_view name) const;
template <>
std::shared_ptr<const Prefab> ResourcesManager::Load(std::string_view type, std::string_view name) const;

}  // namespace brisolet
