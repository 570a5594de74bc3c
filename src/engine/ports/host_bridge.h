#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/ports/port.h"

namespace brisolet {

class HostObject;
struct HostListener;

using HostValue = std::variant<std::monostate, bool, int, int64_t, std::string, std::shared_ptr<HostObject>,
                               std::shared_ptr<HostListener>>;
using HostArguments = std::vector<HostValue>;

/// The host has no such class or method, or the call failed there.
class HostError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// An object of the host's, such as a phone's activity.
class HostObject {
public:
    virtual ~HostObject() = default;
    /// Throws `HostError`.
    virtual HostValue Call(std::string_view method, const HostArguments& arguments = {}) = 0;
};

/// The game's implementation of one of the host's interfaces. The host may call it on any thread.
struct HostListener {
    std::string Interface;
    std::function<void(std::string_view method, const HostArguments& arguments)> Invoke;
};

/// Calls into the host by name.
///
/// The game SDK is the activity's methods. It answers in a later frame, on the main thread, with the message
/// `kSdkMessage` to the scene object `kSdkReceiver`; the argument is a `std::string` of JSON.
class HostBridge : public PortInterface {
public:
    static constexpr std::string_view kSdkReceiver = "TrombCBMessage";
    static constexpr std::string_view kSdkMessage = "OnGameSdkCallback";

    virtual std::shared_ptr<HostObject> Activity() = 0;
    /// Throws `HostError`.
    virtual std::shared_ptr<HostObject> Construct(std::string_view className, const HostArguments& arguments) = 0;
};

}  // namespace brisolet
