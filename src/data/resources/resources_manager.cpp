/*
 * Keeps a registry of shared bundles by name and serves files and prefabs through it. Both loads
 * pass what Find gives to Assets, where a null bundle selects the built-in resources. Removal goes
 * through Unload, then drops the registry's reference, then releases unused assets.
 */
#include "data/resources/resources_manager.h"

#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"

namespace brisolet {

void ResourcesManager::OnAssetBundle(std::string_view name, std::shared_ptr<Bundle> bundle) {
    mAssetBundles[std::string(name)] = std::move(bundle);
}

template <>
std::shared_ptr<const std::string> ResourcesManager::Load(std::string_view type, std::string_view name) const {
    auto bytes = Assets::ReadFile(name, Find(type));
    return bytes ? std::make_shared<const std::string>(std::move(*bytes)) : nullptr;
}

template <>
std::shared_ptr<const Prefab> ResourcesManager::Load(std::string_view type, std::string_view name) const {
    return Assets::FindPrefab(name, Find(type));
}

void ResourcesManager::Clear() {
    Assets::ReleaseUnused();
}

void ResourcesManager::RemoveAll() {
    for (const auto& [name, bundle] : mAssetBundles) Unload(name);
    mAssetBundles.clear();
    Clear();
}

void ResourcesManager::Remove(std::string_view name) {
    // Must precede the erase: Unload looks the bundle up by name and does nothing once the entry
    // is gone. For an unknown name only Clear has an effect.
    Unload(name);
    mAssetBundles.erase(std::string(name));
    Clear();
}

void ResourcesManager::Unload(std::string_view name) {
    if (Bundle* bundle = Find(name)) bundle->Unload();
}

Bundle* ResourcesManager::Find(std::string_view name) const {
    const auto found = mAssetBundles.find(name);
    return found != mAssetBundles.end() ? found->second.get() : nullptr;
}

}  // namespace brisolet
