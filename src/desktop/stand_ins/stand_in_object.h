/*
 * Builds host objects from a table of names and functions. Define and DefineQuery fill the table,
 * and Call looks a name up, logs it and runs its function.
 */
#pragma once

#include <fmt/core.h>

#include <map>

#include "engine/core/log.h"
#include "engine/ports/host_bridge.h"

namespace brisolet {

/// A host object made of named functions. Like a real one it refuses a method that it doesn't have.
class StandInObject : public HostObject {
public:
    using Method = std::function<HostValue(const HostArguments&)>;

    explicit StandInObject(std::string name) : mName(std::move(name)) {}

    HostValue Call(std::string_view method, const HostArguments& arguments) final {
        const auto found = mMethods.find(method);
        if (found == mMethods.end()) throw HostError(fmt::format("{} has no method {}", mName, method));
        Log::Info("[{}] {}", mName, method);
        return found->second(arguments);
    }

    // Defining a name again replaces its function.
    void DefineQuery(std::string name, Method method) { mMethods[std::move(name)] = std::move(method); }
    // Without an action the method still exists: a call is logged and returns a default HostValue.
    void Define(std::string name, std::function<void(const HostArguments&)> action = {}) {
        DefineQuery(std::move(name), [action = std::move(action)](const HostArguments& arguments) {
            if (action) action(arguments);
            return HostValue();
        });
    }

protected:
    template <class T>
    const T& Argument(const HostArguments& arguments, size_t index) const {
        // The type has to match exactly, as nothing is converted. The result refers into the
        // arguments and is valid only as long as they are. Messages count from 1, so index 0 is
        // reported as argument 1.
        const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
        if (!value) throw HostError(fmt::format("{}: argument {} is missing or of another type", mName, index + 1));
        return *value;
    }

private:
    std::string mName;
    std::map<std::string, Method, std::less<>> mMethods;
};

}  // namespace brisolet
