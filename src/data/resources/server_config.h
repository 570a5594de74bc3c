#pragma once

#include <string>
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

}  // namespace brisolet
