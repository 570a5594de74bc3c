/*
 * Turns the present situation into the next tap, or into the advice to wait. The planner gives the
 * steps, OptionsIn finds those that can be taken now, and Imagine plays each one, and waiting,
 * forward on a copy of the kitchen; Worth weighs how it ends. While dishes are being saved for a
 * chain, Prepare chooses instead. The plan and the expected orders last from call to call, and
 * Choose strikes a step off as soon as it returns it, so the caller must make each move before
 * asking again.
 */
#include "drive/bot/strategy.h"

#include <numeric>

#include "engine/core/time.h"

namespace brisolet::drive::bot {
namespace {

using enum ELevelSetupLimitType;
using enum ELevelSetupTargetType;

// In game seconds. A step struck off for a tap that came to nothing is missing until the next
// plan, so plans are kept short-lived.
constexpr double kPlanLifetime = 2;
// Also the longest imagined pause while some step could be taken, and the life left to a plan that
// gets stuck.
constexpr float kMoment = 0.25f;
constexpr float kHorizon = 90;
// Stands for food that is not burning, and sorts after any real timer.
constexpr float kNever = 1e6f;
/// Allows for a tap's two frames and for looking only now and then.
constexpr float kReactionTime = 0.25f;
/// Dishes are saved up for a chain only while this much more delay would do no harm.
constexpr float kSavingUpMargin = 1.5f;

// What things are worth. A second's delay to one dish costs 1.
constexpr float kDishWorth = 150;
constexpr float kTipWorth = 20;
constexpr float kLikeWorth = 300;
constexpr float kGuestLoss = 200;
constexpr float kBurnLoss = 80;
// Outweighs 66 dishes, so that breaking the level's rule is hardly ever worth it.
constexpr float kBrokenRuleLoss = 10'000;
constexpr float kComboGoldWorth = 15;
constexpr float kSpareComboGoldWorth = 0.5f;
constexpr float kStepDelayCost = 0.1f;

// not_all stands for all the rules together.
bool Forbids(const GameLevel& level, ELevelSetupLimitType rule) {
    return level.Level().Limit == rule || level.Level().Limit == not_all;
}

bool IsAnythingCooking(const Situation& now) {
    return std::ranges::any_of(now.Spots, &Spot::IsCooking);
}

// Compared seat by seat, but within a seat the order of wants is free: A and nothing equals
// nothing and A.
bool HaveSameOrders(std::span<const Guest> these, std::span<const Guest> those) {
    return std::ranges::equal(
        these, those, [](const Guest& a, const Guest& b) { return std::ranges::is_permutation(a.Wants, b.Wants); });
}

}  // namespace

Strategy::Strategy(const Kitchen& kitchen, const GameLevel& level, float secondsPerTap)
    : mKitchen(kitchen),
      mLevel(level),
      mSecondsPerTap(secondsPerTap),
      mPlanner(kitchen, !Forbids(level, dont_use_trash)) {}

std::optional<Move> Strategy::Choose(const Situation& now) {
    // mPlanExpires starts at 0, so the first call plans.
    if (Time::GameSeconds() >= mPlanExpires || !HaveSameOrders(now.Guests, mExpected)) Replan(now);
    const std::vector<Option> options = OptionsIn(now, mPlan);
    if (options.empty()) return std::nullopt;

    const Option* chosen = nullptr;
    if (ShouldSaveUp(now, options)) {
        chosen = Prepare(now, options);
    } else {
        // Waiting is the outcome to beat. A step that only equals it is not taken.
        Outcome best = BestAfter(now, nullptr);
        for (const Option& option : options) {
            Outcome outcome = BestAfter(now, &option);
            if (outcome.Score <= best.Score) continue;
            best = std::move(outcome);
            chosen = &option;
        }
        // Guests would still be left waiting even in the best case, so a new plan is due soon
        // instead of after its full life.
        if (best.IsStuck) mPlanExpires = std::min(mPlanExpires, Time::GameSeconds() + kMoment);
    }
    if (!chosen) return std::nullopt;

    Situation after = now;
    // Played on a copy to learn the orders it leaves. Without this, our own serve would look like
    // a guest's change of mind and force a new plan.
    mKitchen.Play(after, chosen->What);
    mExpected = after.Guests;
    mPlan.erase(mPlan.begin() + static_cast<ptrdiff_t>(chosen->Step));
    return chosen->What;
}

void Strategy::Replan(const Situation& now) {
    // Where likes count, those who can still give one go first.
    const auto urgency = [&](int seat) {
        const float patience = now.Guests[seat].Patience;
        const bool canWait = mLevel.Level().Target == likes && !Forbids(mLevel, not_away_visitors);
        // Lowest goes first. With a full patience of 40, a guest at 10 counts as 50 and so comes
        // after one at 25, who can still give a like.
        return canWait && patience < mKitchen.FullPatience / 2 ? patience + mKitchen.FullPatience : patience;
    };
    std::array<int, GameLevel::kSeats> seats;
    std::iota(seats.begin(), seats.end(), 0);
    std::ranges::stable_sort(seats, {}, urgency);
    mPlan = mPlanner.PlanFor(now, seats);
    mExpected = now.Guests;
    mPlanExpires = Time::GameSeconds() + kPlanLifetime;
}

// Tries each station on a scratch copy and keeps the moves whose effect is a step of the plan. The
// result has one option per step, in the plan's order, which Pick and Prepare rely on.
std::vector<Strategy::Option> Strategy::OptionsIn(const Situation& now, const Plan& plan) const {
    std::vector<Option> options;
    Situation after = now;
    for (int at = 0; at < std::ssize(now.Spots); ++at) {
        if (!mKitchen.Stations[at].CanBeTapped) continue;
        Move move{at};
        // The double tap is tried only where a single one does nothing.
        if (!mKitchen.Play(after, move)) {
            move = {at, true};
            if (!mKitchen.Play(after, move)) continue;
        }
        const auto step = std::ranges::find(plan, EffectOf(mKitchen, now, move, after));
        if (step != plan.end()) {
            const Spot& spot = now.Spots[at];
            Option option{.What = move,
                          .Step = static_cast<size_t>(step - plan.begin()),
                          .Serves = after.Served > now.Served,
                          .Cooks = false,
                          .MayBurn = false,
                          .SecondsToBurn = spot.State == Phase::OVERCOOK ? spot.Timer : kNever};
            for (size_t other = 0; other < now.Spots.size(); ++other) {
                if (!after.Spots[other].IsCooking() || now.Spots[other].IsCooking()) continue;
                option.Cooks = true;
                // Only a cooker started from idle counts. Turning or adding to food already on the
                // heat brings no new risk.
                option.MayBurn |= now.Spots[other].State == Phase::NONE && mKitchen.Stations[other].BurnSeconds > 0;
            }
            options.push_back(option);
        }
        // A refused Play leaves the copy untouched, so it needs resetting only here.
        after = now;
    }
    std::ranges::stable_sort(options, {},
                             [](const Option& option) { return std::pair(option.Step, option.SecondsToBurn); });
    // Keeps the first option of each step, which after the sort is the one nearest to burning: of
    // two equal foods with 2 s and 5 s left, the first is taken.
    const auto repeats = std::ranges::unique(options, {}, &Option::Step);
    options.erase(repeats.begin(), repeats.end());
    return options;
}

// Null means to wait. The options are in plan order, so the first match is also the earliest step.
const Strategy::Option* Strategy::Pick(const Situation& now, const std::vector<Option>& options, EManner manner) const {
    const auto first = [&](auto&& test) -> const Option* {
        const auto found = std::ranges::find_if(options, test);
        return found != options.end() ? &*found : nullptr;
    };
    if (manner == EManner::Preparing) return first([](const Option& o) { return !o.Serves && !o.MayBurn; });
    const float nextChance = mSecondsPerTap + kReactionTime;
    const Option* serve = first(&Option::Serves);
    const bool isChaining = manner == EManner::Chaining && now.Chain > 0;
    // The chain would lapse before the next chance to tap, so this goes even before saving food
    // from burning.
    if (isChaining && serve && now.ChainLeft < nextChance) return serve;
    // At 0.25 s a tap the next chance is 0.5 s away, so food with less than 1.5 s left is rescued,
    // even out of turn.
    if (const Option* rescue = first([&](const Option& o) { return o.SecondsToBurn < 3 * nextChance; })) return rescue;
    if (manner == EManner::InOrder) return first([](const Option& o) { return o.Step == 0; });

    if (const Option* cook = first([](const Option& o) { return o.Cooks && !o.Serves; })) return cook;
    if (!isChaining) return options.empty() ? nullptr : &options.front();
    if (const Option* work = first([](const Option& o) { return !o.Serves; })) return work;
    // While something cooks, the dish is held back to stretch the chain; the rule on ChainLeft
    // above releases it in time.
    return IsAnythingCooking(now) ? nullptr : serve;
}

// Ends when the plan is done, when the clock reaches the horizon, or when no step is picked and
// nothing cooks, since waiting would then change nothing.
Strategy::Outcome Strategy::Imagine(const Situation& now, const Option* first, float delay, EManner manner) const {
    Outcome outcome{now};
    Situation& then = outcome.End;
    Plan plan = mPlan;
    bool isFirstChain = true;
    // Each step is charged by the clock: at 10 s, a serve that also completes a guest costs 10 *
    // (0.1 + 1 + 1) = 21.
    const auto take = [&](const Option& option) {
        const int finished = then.Satisfied;
        // Chain is 0 both after lapsing and after a whole chain, so either ends the count.
        isFirstChain &= outcome.FirstChain == 0 || then.Chain > 0;
        outcome.FirstChain += isFirstChain && option.Serves;
        mKitchen.Play(then, option.What);
        plan.erase(plan.begin() + static_cast<ptrdiff_t>(option.Step));
        // A seat that is freed sooner takes the next customer sooner.
        outcome.Score -= then.Clock * (kStepDelayCost + static_cast<float>(option.Serves + then.Satisfied - finished));
        mKitchen.Wait(then, option.What.Bins ? 2 * mSecondsPerTap : mSecondsPerTap);
    };

    first ? take(*first) : mKitchen.Wait(then, delay);
    while (!plan.empty() && then.Clock < kHorizon) {
        const std::vector<Option> options = OptionsIn(then, plan);
        if (const Option* next = Pick(then, options, manner)) {
            take(*next);
            continue;
        }
        if (!IsAnythingCooking(then)) break;
        float pause = kHorizon;
        for (const Spot& spot : then.Spots) {
            if (spot.IsCooking()) pause = std::min(pause, spot.Timer);
        }
        // The extra 0.01 s carries the timer past its end despite rounding. With no option open, a
        // 3 s timer is waited out in one go; with one held back, the look is repeated every 0.25
        // s, as its moment may come sooner.
        mKitchen.Wait(
            then, options.empty() || manner == EManner::Preparing ? pause + 0.01f : std::min(pause + 0.01f, kMoment));
    }

    outcome.IsStuck = std::ranges::any_of(then.Guests, &Guest::IsWaiting);
    for (size_t at = 0; at < then.Spots.size(); ++at) {
        const Spot& spot = then.Spots[at];
        // Food left on a heat that can burn is counted as burnt, because the imagined run has no
        // further step for it.
        then.Burnt += mKitchen.Stations[at].BurnSeconds > 0 && (spot.IsCooking() || spot.State == Phase::OVERCOOK);
    }
    // Steps left over cost 1 each and 0.1 per second of the clock: five of them at 20 s cost 15.
    outcome.Score +=
        Worth(then) - static_cast<float>(plan.size()) * then.Clock * kStepDelayCost - static_cast<float>(plan.size());
    return outcome;
}

// A null first weighs waiting a moment. Playing in order is tried only if the better of the other
// manners ends badly, as it seldom wins otherwise and each run takes time.
Strategy::Outcome Strategy::BestAfter(const Situation& now, const Option* first) const {
    Outcome best = Imagine(now, first, kMoment, EManner::Eager);
    const auto tryAlso = [&](EManner manner) {
        Outcome other = Imagine(now, first, kMoment, manner);
        if (other.Score > best.Score) best = std::move(other);
    };
    if (WantsChains()) tryAlso(EManner::Chaining);
    if (best.IsStuck || best.End.Burnt > 0 || best.End.Lost > 0) tryAlso(EManner::InOrder);
    return best;
}

float Strategy::Worth(const Situation& end) const {
    const auto times = [](int count, float worth) { return static_cast<float>(count) * worth; };
    return times(end.Served, kDishWorth) + times(end.Likes, mLevel.Level().Target == likes ? kLikeWorth : kTipWorth) +
           times(end.ComboGold, WantsChains() ? kComboGoldWorth : kSpareComboGoldWorth) -
           times(end.Lost, Forbids(mLevel, not_away_visitors) ? kBrokenRuleLoss : kGuestLoss) -
           times(end.Burnt, Forbids(mLevel, not_overcook) ? kBrokenRuleLoss : kBurnLoss);
}

// Once the target value has reached its maximum, chains count only as spare gold.
bool Strategy::WantsChains() const {
    const LevelSetup& level = mLevel.Level();
    const bool needsThem = level.Target == combo || (level.Target == money && level.Combo > 0);
    return needsThem && mLevel.mTargetValue < mLevel.mTargetValueMax;
}

/// A chain is worth most when it is whole, so finished dishes wait until it can be, or until waiting does harm.
bool Strategy::ShouldSaveUp(const Situation& now, const std::vector<Option>& options) const {
    if (!WantsChains() || now.Chain > 0) return false;
    // With nobody expected, nothing cooking and nothing to prepare, saving up would wait for
    // nothing.
    if (!now.ExpectsGuests && !IsAnythingCooking(now) && !Prepare(now, options)) return false;
    for (const Option& option : options) {
        // Serving now can already lead to a whole chain, so there is no more to save for.
        if (option.Serves && Imagine(now, &option, 0, EManner::Chaining).FirstChain >= kChainLength) return false;
    }
    const Situation late = Imagine(now, nullptr, kSavingUpMargin, EManner::Eager).End;
    if (late.Lost > 0 || late.Burnt > 0) return false;
    // For a money target, saving up must not cost a like either; for a combo target likes are
    // given up.
    return mLevel.Level().Target == combo || late.Likes == late.Satisfied;
}

/// The next step that serves nothing, and cooks nothing for which there would be no room.
const Strategy::Option* Strategy::Prepare(const Situation& now, const std::vector<Option>& options) const {
    std::vector<Option> safe;
    std::ranges::copy_if(options, std::back_inserter(safe), [&](const Option& option) {
        // Imagine counts food left on the heat as burnt, so a risky step passes only if the food
        // can be taken off again without serving.
        return !option.Serves && (!option.MayBurn || Imagine(now, &option, 0, EManner::Preparing).End.Burnt == 0);
    });
    const Option* picked = Pick(now, safe, EManner::Eager);
    // Pick points into the local list, which ends with this call, so the option is looked up again
    // by its step, which is unique.
    return picked ? &*std::ranges::find(options, picked->Step, &Option::Step) : nullptr;
}

}  // namespace brisolet::drive::bot
