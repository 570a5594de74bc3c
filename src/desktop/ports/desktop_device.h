#pragma once

#include "engine/ports/device.h"

namespace brisolet {

/// The language of a locale name such as "zh_TW.UTF-8".
std::string LanguageOfLocale(std::string_view locale);

/// A Linux machine, as far as it can be asked without a window: an address to open is only logged.
class DesktopDevice : public Device {
public:
    std::string Language() const override;
    DeviceInfo Info() const override;
    std::string UniqueId() override;
    void RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer) override;

    EReachability Reachability() const override;
    std::string OwnIpAddress() const override;
    void OpenUrl(const std::string& url) override;

    bool SupportsHaptics() const override { return false; }
    void PlayHaptic(EHaptic) override {}
    void SetTextInput(bool) override {}
    void CaptureScreenshot(const std::string& name) override;

    bool HasPermission(std::string_view) const override { return true; }
    void RequestPermission(std::string_view) override {}
};

}  // namespace brisolet
