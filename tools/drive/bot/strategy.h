#pragma once

#include <optional>
#include <vector>

#include "drive/bot/planner.h"

namespace brisolet::drive::bot {

/// Decides what to tap. It keeps a plan, and picks the next step by playing each possible one through to the
/// plan's end and weighing what comes of it by the level's target and rule.
class Strategy {
public:
    Strategy(const Kitchen& kitchen, const GameLevel& level, float secondsPerTap);

    /// None when it is best to wait. The move is taken to be made.
    std::optional<Move> Choose(const Situation& now);
    const Planner& Recipes() const { return mPlanner; }

private:
    /// A step of the plan that can be taken now.
    struct Option {
        Move What;
        size_t Step;
        bool Serves;
        bool Cooks;
        bool MayBurn;
        float SecondsToBurn;  ///< of the food that it takes off the heat
    };
    enum class EManner {
        Eager,     ///< whatever can be done, cooking first
        InOrder,   ///< nothing ahead of its turn, which is slow but always gets there
        Chaining,  ///< eager, but spacing the serves out so that a chain lasts
        Preparing  ///< serves nothing, and starts nothing that may burn
    };
    struct Outcome {
        Situation End;
        float Score = 0;
        int FirstChain = 0;
        bool IsStuck = false;
    };

    void Replan(const Situation& now);
    std::vector<Option> OptionsIn(const Situation& now, const Plan& plan) const;
    const Option* Pick(const Situation& now, const std::vector<Option>& options, EManner manner) const;
    /// Plays `first`, or waits `delay` seconds, and goes on in that manner.
    Outcome Imagine(const Situation& now, const Option* first, float delay, EManner manner) const;
    Outcome BestAfter(const Situation& now, const Option* first) const;
    float Worth(const Situation& end) const;

    bool WantsChains() const;
    bool ShouldSaveUp(const Situation& now, const std::vector<Option>& options) const;
    const Option* Prepare(const Situation& now, const std::vector<Option>& options) const;

    const Kitchen& mKitchen;
    const GameLevel& mLevel;
    float mSecondsPerTap;
    Planner mPlanner;
    Plan mPlan;
    /// The orders as they will stand unless somebody comes or goes.
    std::array<Guest, GameLevel::kSeats> mExpected;
    double mPlanExpires = 0;
};

}  // namespace brisolet::drive::bot
