#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "shell/ui_helper.h"

// What the windows that hand out rewards share.
namespace brisolet {

/// The reward's parts with their kinds in that order; kinds that aren't named are left out.
std::vector<RewardPart> PartsInOrder(const RewardBase* reward, std::initializer_list<RewardPart::EKind> order);
/// The one part that a small cell shows: the first item, else the diamonds, else the gold.
std::optional<RewardPart> HeadlineOf(const RewardBase* reward);

/// The reward that a claim pays. A row missing from the table is logged under the window's name and answers
/// null: the claim still goes ahead and pays nothing, so that its day, step or stage moves on all the same.
const RewardBase* RewardOfClaim(std::string_view window, int rewardId);
/// Grants the reward, if any, saves, and refreshes the resource bar and the map's red dots. The caller has already
/// marked it as taken, so that both reach the save file together.
void Claim(const RewardBase* reward);
/// Once the claim's effect has played, opens the reward pop-up, whether or not the window is still there, and
/// refills the window. Without a reward there is no pop-up.
void ShowClaimLater(const RewardBase* reward, Callback refill, int doubleType = 0, std::string remark = {});

/// The overseas build shows its own chef in that sprite.
void ShowOverseasChef(const Object& window, std::string_view path);

}  // namespace brisolet
