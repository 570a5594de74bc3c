#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "drive/bot/kitchen.h"

namespace brisolet::drive::bot {

/// Names what a move does without saying to which copy, so that a plan's steps can be taken in another order,
/// and on other copies, than they were planned.
using Effect = uint64_t;
using Plan = std::vector<Effect>;

Effect EffectOf(const Kitchen& kitchen, const Situation& before, Move move, const Situation& after);

/// Finds out how to make things by trying moves in the bot's idea of the kitchen; it knows no recipe beforehand.
class Planner {
public:
    Planner(const Kitchen& kitchen, bool mayBin);

    /// Steps that, taken in order, serve the seats in the order given and then stock the kitchen for those to come.
    Plan PlanFor(Situation now, std::span<const int> seats) const;
    /// The dishes on the menu that it sees no way to make.
    const std::vector<Foods>& Unknown() const { return mUnknown; }

private:
    struct Goal {
        const std::vector<int>& Stations;  ///< worth trying
        std::function<bool(const Situation&)> IsMet;
        /// A guess at the moves still needed; none for a situation that must not come about.
        std::function<std::optional<int>(const Situation&)> Distance;
        bool MayBin = false;
    };
    /// What every dish that passes over a machine has on it there, and so can be put there before it is ordered.
    struct Stock {
        int MachineId;
        Foods Core;
    };
    using Visitor = std::function<void(const Situation&)>;

    void WorkOutStock();
    bool CanMakeEverything(const Situation& from) const;
    const std::vector<int>& StationsFor(Foods foods) const;

    // Each of these moves the situation on and adds to the plan, or changes neither and answers false.
    bool PlanDish(Situation& now, Plan& plan, Foods dish, bool mayBin, const Visitor& onTheWay = {}) const;
    bool PlanStock(Situation& now, Plan& plan, const Stock& stock) const;
    bool PlanEmptying(Situation& now, Plan& plan, int cooker) const;
    bool Search(Situation& now, Plan& plan, const Goal& goal, const Visitor& onTheWay = {}) const;

    const Kitchen& mKitchen;
    bool mMayBin;
    std::vector<Stock> mStock;
    std::vector<Foods> mCoreOfStation;
    std::vector<Foods> mUnknown;
    mutable std::map<Foods, std::vector<int>> mStationsFor;
};

}  // namespace brisolet::drive::bot
