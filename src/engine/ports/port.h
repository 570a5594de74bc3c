#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace brisolet {

/// The base of every interface to the world outside the game.
class PortInterface {
public:
    PortInterface() = default;
    PortInterface(const PortInterface&) = delete;
    PortInterface& operator=(const PortInterface&) = delete;
    virtual ~PortInterface() = default;
};

/// Holds the host's implementation of one interface: `Port<Files>::Get().Read(path)`.
template <class Interface>
class Port {
public:
    static Interface& Get() {
        if (!mCurrent) throw std::logic_error(std::string("the host provides no port ") + typeid(Interface).name());
        return *mCurrent;
    }
    static bool IsProvided() { return mCurrent != nullptr; }

    template <class Implementation, class... Args>
    static Implementation& Provide(Args&&... args) {
        auto made = std::make_unique<Implementation>(std::forward<Args>(args)...);
        auto& result = *made;
        mCurrent = std::move(made);
        return result;
    }
    static void Withdraw() { mCurrent.reset(); }

private:
    static inline std::unique_ptr<Interface> mCurrent;
};

}  // namespace brisolet
