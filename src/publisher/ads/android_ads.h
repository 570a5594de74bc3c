#pragma once

#include <string>
#include <vector>

#include "engine/ports/host_bridge.h"
#include "publisher/ads/plixa_ads.h"

namespace brisolet::PlixaAds::android {

class Utils {
public:
    static constexpr std::string_view PLIXA_BRIDGE_JAVACLASS_NAME = "com.tromb.plixaadbridge.PlixaADBridge";
    static constexpr std::string_view BANNER_PROXY_LISTENER = "com.tromb.plixaadbridge.BannerListener";
    static constexpr std::string_view BLOCK_PROXY_LISTENER = "com.tromb.plixaadbridge.BlockListener";
    static constexpr std::string_view VIDEO_PROXY_LISTENER = "com.tromb.plixaadbridge.VideoListener";
    static constexpr bool isDebug = false;

    /// The host's bridge object, made at its first use.
    static HostObject& GetJavaObject();
    static void ShowToast(const std::string& text) { GetJavaObject().Call("ShowToast", {text}); }

private:
    static inline std::shared_ptr<HostObject> javaObj;
};

/// Calls the host's bridge object by method name. The listener of each kind of advert is registered with
/// the first call of that kind.
class AndroidAds final : public IPlixaAds {
public:
    int m_iCurrentErrorCode = -1;  ///< the last one given to `GetErrorStr`

    void InitSDK() override;
    void ShowBannerView() override;
    void SetBannerPosition(int left, int top, int right, int bottom) override;
    void HideBannerView() override;
    void ShowVideoView() override;
    void CacheVideo() override;
    void ShowBlockView() override;
    int GetErrorCode() override;
    std::string_view GetErrorStr(ErrorCode errorCode) override;
    void SetBannerHeight(int height) override;
    void Call_CheckPermission();

private:
    static void onRequestPermissionsResult(int requestCode, const std::vector<std::string>& permissions,
                                           const std::vector<int>& grantResults);
};

}  // namespace brisolet::PlixaAds::android
