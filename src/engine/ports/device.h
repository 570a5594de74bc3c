#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ports/port.h"

namespace brisolet {

enum class EReachability { None, CarrierData, LocalNetwork };

enum class EHaptic { Success, Warning, Error, ImpactLight, ImpactMedium, ImpactHeavy, Selection };

struct DeviceInfo {
    std::string Platform;  ///< "Linux", "Android", ...
    std::string Model;
    std::string Name;
    std::string Type;  ///< "Desktop", "Handheld", ...
};

struct AdvertisingId {
    std::string Id;
    bool TrackingEnabled = false;
    std::string Error;
};

/// The machine that the game runs on. The application's own identifier and version are the settings
/// "app.identifier" and "app.version".
class Device : public PortInterface {
public:
    /// "English", "ChineseSimplified", "ChineseTraditional", "Chinese", "Russian", ... or "Unknown".
    virtual std::string Language() const = 0;
    virtual DeviceInfo Info() const = 0;
    virtual std::string UniqueId() = 0;
    /// Answers in a later frame.
    virtual void RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer) = 0;

    virtual EReachability Reachability() const = 0;
    bool IsOnline() const { return Reachability() != EReachability::None; }
    /// The last IPv4 address of the network interfaces, loopback aside; empty without one. It never waits.
    virtual std::string OwnIpAddress() const = 0;
    /// In the player's browser or store.
    virtual void OpenUrl(const std::string& url) = 0;

    virtual bool SupportsHaptics() const = 0;
    virtual void PlayHaptic(EHaptic kind) = 0;
    /// While it is on, what the player types arrives in `Input::TypedText`.
    virtual void SetTextInput(bool on) = 0;
    /// Writes the frame as a PNG file at this path under the home folder, by the next frame.
    virtual void CaptureScreenshot(const std::string& name) = 0;

    virtual bool HasPermission(std::string_view permission) const = 0;
    virtual void RequestPermission(std::string_view permission) = 0;
};

}  // namespace brisolet
