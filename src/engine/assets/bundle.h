#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/strings.h"

namespace brisolet {

/// A zip archive of assets, unpacked in memory. Its files are named as those of the built-in resources.
class Bundle {
public:
    /// Null when the bytes are no archive, or would unpack to an unreasonable size.
    static std::shared_ptr<Bundle> Open(std::string_view archive);
    /// The first 32 hex digits of the archive's SHA-256.
    static std::string HashOf(std::string_view archive);

    /// Null when there is no such file.
    const std::string* File(std::string_view name) const;
    /// Drops the files. Assets that were made from them live on.
    void Unload() { mFiles.clear(); }

private:
    StringMap<std::string> mFiles;
};

}  // namespace brisolet
