#pragma once

#include <vector>

#include "engine/core/date_time.h"

namespace brisolet {

struct HuoDongBase;

/// The lollipop machine's numbers. The weekly card doubles the batch and the store.
class Lollipops {
public:
    static int Count();
    static int Capacity();
    static int Batch();
    /// Until the running batch is ready; 0 or less when it is.
    static Ticks TimeLeft();
};

/// Until the next challenge may be tried; 0 or less when it may.
Ticks ChallengeTimeLeft();

/// The keys held in the chapter whose map was entered last.
int ChapterKeys();
/// The keys that bring that chapter its daily bonus level.
int KeysForBonusLevel();

/// Leaves for the scene in which that restaurant's machines are upgraded.
void LoadUpgradeScene(int regionId);

/// Of the event's current run; never below 0.
Ticks EventTimeLeft(const HuoDongBase& event);
/// The event's targets whose rewards are still to be taken, in table order.
std::vector<int> UnclaimedTargets(const HuoDongBase& event);

/// On the first call of a new online day, moves the sign-in streak on and resets what is counted by the day.
/// The caller saves.
void RollOverDay();
/// The online date is known, and is not the day of the month that was counted last.
bool IsNewDay();

}  // namespace brisolet
