#pragma once

#include <stdexcept>

#include "engine/core/log.h"
#include "publisher/ads/plixa_ads.h"

// The platforms that the ad SDK doesn't serve. `PlixaADManager` creates neither.
namespace brisolet::PlixaAds {

class Unsupported : public std::logic_error {
public:
    explicit Unsupported(const std::string& operation)
        : logic_error(operation + " is not supported on this platform") {}
};

/// Only logs what it is asked for.
class WinPlixaAD final : public IPlixaAds {
public:
    void InitSDK() override { Note("InitSDK"); }
    void ShowBannerView() override { Note("ShowBannerView"); }
    void HideBannerView() override { Note("HideBannerView"); }
    void SetBannerHeight(int) override { Note("SetBannerHeight"); }
    void ShowVideoView() override { Note("ShowVideoView"); }
    void ShowBlockView() override { Note("ShowBlockView"); }
    int GetErrorCode() override {
        Note("GetErrorCode");
        return 0;
    }
    std::string_view GetErrorStr(ErrorCode) override {
        Note("GetErrorStr");
        return {};
    }
    void CacheVideo() override { throw Unsupported("CacheVideo"); }
    void SetBannerPosition(int, int, int, int) override { throw Unsupported("SetBannerPosition"); }

private:
    static void Note(std::string_view operation) { Log::Info("WinPlixaAD {}", operation); }
};

namespace ios {

/// Its views show nothing.
class IOSPlixaAD final : public IPlixaAds {
public:
    void InitSDK() override { Log::Info("开始初始化 InitSDK"); }
    void ShowBannerView() override {}
    void HideBannerView() override {}
    void SetBannerHeight(int) override {}
    void ShowVideoView() override {}
    void ShowBlockView() override {}
    void ShowToast(std::string_view) {}
    int GetErrorCode() override { throw Unsupported("GetErrorCode"); }
    std::string_view GetErrorStr(ErrorCode) override { throw Unsupported("GetErrorStr"); }
    void CacheVideo() override { throw Unsupported("CacheVideo"); }
    void SetBannerPosition(int, int, int, int) override { throw Unsupported("SetBannerPosition"); }
};

}  // namespace ios
}  // namespace brisolet::PlixaAds
