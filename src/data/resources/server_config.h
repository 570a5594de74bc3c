#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisolet {

/// One bundle of a download list.
struct AssetBundleInfo {
    std::string AssetName;  ///< its file, and the name that it is registered under
    int SizeKB = 0;
    std::string Hash;  ///< 32 hex digits; its version in the download cache
};

struct AssetBundleInfoList {
    std::vector<AssetBundleInfo> List;
};

/// What the download server offers.
struct ServerConfig {
    int VERSION_RES = 0;
    struct AssetBundleInfoList AssetBundleInfoList;
};

// From their JSON texts; nothing when a text is malformed. A missing member keeps its default. A bundle
// whose name could lead out of its folder is logged and left out.
std::optional<AssetBundleInfoList> ParseBundleList(std::string_view json);
std::optional<ServerConfig> ParseServerConfig(std::string_view json);

}  // namespace brisolet
