#pragma once

#include <initializer_list>

#include "pack/system.h"

namespace brisolet::pack {

/// Slow results by the hash of what they were made from. Several packers may share one folder.
class Cache {
public:
    explicit Cache(fs::path folder) : mFolder(std::move(folder)) {}

    /// The first input names the method and its revision, to be raised whenever its results change.
    static std::string KeyOf(std::initializer_list<std::string_view> inputs);

    std::optional<std::string> Find(const std::string& key) const { return ReadBytes(mFolder / key); }
    /// What is stored under the key, or else what `make` gives. An empty result is a failure, and not kept.
    std::string FindOrMake(const std::string& key, const std::function<std::string()>& make) const;

private:
    fs::path mFolder;
};

}  // namespace brisolet::pack
