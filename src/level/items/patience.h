#pragma once

#include "level/customers/alias_box.h"
#include "level/customers/customer.h"

namespace brisolet {

inline bool IsWaitingForDishes(const AliasBox& box) {
    const Customer* customer = box.GetLinkCustomer();
    return box.isActive() && customer && !customer->IsClearNeedList();
}

/// Stops the customer's patience and gives all of it back. `shown` runs once the bar has risen.
inline void RestorePatience(AliasBox& box, Callback shown) {
    constexpr float kRiseSeconds = 1;
    constexpr float kRiseDelay = 0.5f;
    box.PauseTimeCD();
    box.AddTime(true, kRiseSeconds, kRiseDelay, std::move(shown));
}

}  // namespace brisolet
