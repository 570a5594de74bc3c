/*
 * Checks and requests permissions one at a time through the `Device` port, and turns the host's
 * answer, which arrives separately as two texts, into the typed event that `AndroidAds` listens
 * to.
 */
#include "publisher/ads/permissions.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/ports/device.h"
#include "publisher/ads/ad_events.h"

namespace brisolet::PlixaAds::android {

bool Permissions::CheckPermission(std::string_view permission) {
    return Port<Device>::Get().HasPermission(permission);
}

bool Permissions::CheckPermissions(std::span<const std::string> permissions) {
    // An empty list counts as granted.
    return std::ranges::all_of(permissions, CheckPermission);
}

void Permissions::RequestPermissions(std::span<const std::string> permissions) {
    for (const std::string& permission : permissions) {
        if (!CheckPermission(permission)) Port<Device>::Get().RequestPermission(permission);
    }
}

void ActivityListener::onRequestPermissionsResult(int requestCode, std::string_view permissions,
                                                  std::string_view results) {
    constexpr int kDenied = -1;
    const auto names = Split(permissions, ';');
    std::vector<int> grants;
    // A result that isn't a number counts as denied: "0;x" gives 0 and -1, so later results keep
    // their places beside the names.
    for (const std::string_view result : Split(results, ';')) grants.push_back(ParseNumber(result).value_or(kDenied));
    PermissionCallBack::onRequestPermissionsResult.Raise(requestCode, {names.begin(), names.end()}, grants);
}

}  // namespace brisolet::PlixaAds::android
