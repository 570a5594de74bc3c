#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "engine/core/handle.h"
#include "engine/core/log.h"

namespace brisolet {

/// A stored function that ends with its owner: `wnd->ConfirmHandler = {this, [this] { Buy(); }};`
/// Calling an empty or ended one does nothing, and it may replace itself while it runs.
template <class... Args>
class CallbackOf {
public:
    CallbackOf() = default;
    CallbackOf(Owner owner, std::function<void(Args...)> function) : mOwner(owner), mFunction(std::move(function)) {}
    /// `{this, &ShopWnd::Refresh}`
    template <class Self, class Class>
    CallbackOf(Self* owner, void (Class::*method)(Args...))
        : CallbackOf(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

    explicit operator bool() const { return mFunction && mOwner.IsAlive(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto function = mFunction;
        function(args...);
    }
    /// Empties the callback, then calls what it held.
    void CallOnce(Args... args) { std::exchange(*this, {})(args...); }

private:
    Owner mOwner{nullptr};
    std::function<void(Args...)> mFunction;
};

using Callback = CallbackOf<>;

/// Runs game code on the engine's behalf. What it throws is logged, so one fault costs one hook and
/// not the player's level.
template <class Function>
void RunGuarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Log::Error("Exception: {}", error.what());
    }
}

}  // namespace brisolet
