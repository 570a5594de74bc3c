#pragma once

#include <fmt/core.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ports/host_bridge.h"

namespace brisolet {

/// A host that answers nothing and writes down every call: `Port<HostBridge>::Provide<RecordingHost>()`.
class RecordingHost final : public HostBridge {
public:
    /// The calls since the last time, each as "method argument argument".
    std::vector<std::string> TakeCalls() { return std::exchange(mObject->Calls, {}); }
    /// Calls a method of the listener that was registered for that interface.
    void Raise(const std::string& interface, std::string_view method) {
        mObject->Listeners.at(interface)->Invoke(method, {});
    }

    std::shared_ptr<HostObject> Activity() override { return mObject; }
    std::shared_ptr<HostObject> Construct(std::string_view className, const HostArguments&) override {
        mObject->Calls.push_back(fmt::format("new {}", className));
        return mObject;
    }

private:
    struct Recorder final : HostObject {
        HostValue Call(std::string_view method, const HostArguments& arguments) override {
            std::string& call = Calls.emplace_back(method);
            for (const HostValue& argument : arguments) {
                if (const auto* text = std::get_if<std::string>(&argument)) call += " " + *text;
                if (const auto* number = std::get_if<int>(&argument)) call += fmt::format(" {}", *number);
                if (const auto* listener = std::get_if<std::shared_ptr<HostListener>>(&argument)) {
                    Listeners[(*listener)->Interface] = *listener;
                }
            }
            return {};
        }

        std::vector<std::string> Calls;
        std::map<std::string, std::shared_ptr<HostListener>> Listeners;
    };

    std::shared_ptr<Recorder> mObject = std::make_shared<Recorder>();
};

}  // namespace brisolet
