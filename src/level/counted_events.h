#pragma once

#include <array>

namespace brisolet {

// The `HuoDongBase` ids of the events that levels count towards.

inline constexpr int kDishesEvent = 2, kLikesEvent = 3, kComboGoldEvent = 4, kCustomersEvent = 5;
inline constexpr int kWinStreakEvent = 11;

/// The first of these that runs has its counter on the HUD.
inline constexpr std::array kEventsWithCounter{kDishesEvent, kLikesEvent, kComboGoldEvent, kCustomersEvent,
                                               kWinStreakEvent};
inline constexpr std::array kEventsCountingWins{8, 9, 10, kWinStreakEvent};
/// What a won level adds to these is what it served of their kind.
inline constexpr std::array kEventsCountingPlay{kDishesEvent, kLikesEvent, kComboGoldEvent, kCustomersEvent};

}  // namespace brisolet
