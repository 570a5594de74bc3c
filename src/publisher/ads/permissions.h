#pragma once

#include <span>
#include <string>
#include <string_view>

namespace brisolet::PlixaAds::android {

/// The phone's run-time permissions.
class Permissions {
public:
    static bool CheckPermission(std::string_view permission);
    /// All of them are granted.
    static bool CheckPermissions(std::span<const std::string> permissions);
    /// Asks for those that aren't.
    static void RequestPermissions(std::span<const std::string> permissions);
};

/// For a host that reports the player's answers.
class ActivityListener {
public:
    /// Raises the event of `PermissionCallBack`. Both texts are lists separated by ";".
    static void onRequestPermissionsResult(int requestCode, std::string_view permissions, std::string_view results);
};

}  // namespace brisolet::PlixaAds::android
