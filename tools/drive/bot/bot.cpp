/*
 * Plays a running level through touches. `Play` waits for the level clock to start and hands over
 * to a `Bot`, whose loop runs until a closing window appears or the time to stop has come. Once
 * the next tap is due, a turn follows the running guide or else lets the kitchen observe, the
 * strategy choose and `Touch` carry out the move. A turn that finds nothing to tap lets a few
 * frames pass and looks again.
 */
#include "drive/bot/bot.h"

#include "data/player_data_manager.h"
#include "drive/bot/strategy.h"
#include "drive/tap.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "level/items/use_item_wnd.h"
#include "level/windows/fight_finish_wnd.h"
#include "shell/guide/level_guide_manager.h"
#include "shell/guide/level_guide_wnd.h"

namespace brisolet::drive {
namespace {

constexpr double kLongestStart = 30;
constexpr double kLongestLevel = 900;
constexpr int kFramesBetweenLooks = 6;
constexpr int kFramesInDoubleTap = 6;

class Bot {
public:
    Bot(Session& session, const GameLevel& level, double tapsPerSecond)
        : mSession(session),
          mLevel(level),
          mSecondsPerTap(1 / tapsPerSecond),
          mKitchen(level),
          mStrategy(mKitchen, level, static_cast<float>(mSecondsPerTap)) {}

    // Ending through `stopAfter` or with `UseItemWnd` alone reports `Won` as false; the values are
    // read from the level at that moment.
    PlayResult Run(double stopAfter) {
        if (!mStrategy.Recipes().Unknown().empty())
            throw CommandError("the bot sees no way to make " + UnknownDishes());
        const double start = Time::RealSeconds();
        while (!Window<FightFinishWnd>::Exist() && !Window<UseItemWnd>::Exist()) {
            // `mLevel` is a plain reference, so each turn first makes sure that there still is a
            // level.
            if (!GameLevel::Instance || Engine::IsQuitting()) throw CommandError("the level was left");
            if (Time::RealSeconds() - start > kLongestLevel) throw CommandError("the level does not end");
            if (stopAfter > 0 && Time::RealSeconds() - start > stopAfter) break;
            if (Time::RealSeconds() < mNextTap) {
                mSession.RunFrames();
            } else if (!(LevelGuideManager::Instance().IsGuideRunning() ? FollowGuide() : Cook())) {
                mSession.RunFrames(kFramesBetweenLooks);
            }
        }
        return {Window<FightFinishWnd>::Exist(), mLevel.mTargetValue, mLevel.mTargetValueMax, mTaps,
                Time::RealSeconds() - start};
    }

private:
    bool FollowGuide() {
        const auto guide = Window<LevelGuideWnd>::Instance();
        return guide && Touch(guide->TapTarget(), guide->WantsDoubleTap() ? 2 : 1);
    }

    bool Cook() {
        if (mLevel.mDead || Time::Scale() == 0) return false;
        const auto move = mStrategy.Choose(mKitchen.Observe());
        if (!move) return false;
        const Machine& machine = *mKitchen.Stations[move->Station].Real;
        // Too soon after the last tap on it, this one could throw its food away.
        const auto isSafe = [&] { return Time::RealSeconds() - mLastTapOn[&machine] > Machine::kDoubleTapGap; };
        if (machine.mMachineBase->DropNum > 0) mSession.RunUntil(isSafe, 1);
        const int tapsToBin = Player().UserAttrib().RemoveSetting ? 3 : 2;
        if (!Touch(machine.GetObject(), move->Bins ? tapsToBin : 1)) return false;
        // `Touch` runs the game on after lifting the finger, so the tap itself is dated a frame
        // back.
        mLastTapOn[&machine] = Time::RealSeconds() - 1.0 / Session::kFramesPerSecond;
        return true;
    }

    /// The taps of a double tap come quickly, and the pause after them makes up for it.
    bool Touch(const Object& object, int taps) {
        // Without a reachable point nothing is counted and `mNextTap` stays, so the caller can try
        // again after a few frames.
        const auto point = ReachablePoint(object);
        if (!point) return false;
        constexpr double kRounding = 1e-4;
        // Set before the first tap, so the frames spent tapping count towards the pause. At 4 taps
        // a second a triple tap books 3 * 0.25 = 0.75 s. The small deduction keeps rounding in the
        // clock from costing one more frame.
        mNextTap = Time::RealSeconds() + taps * mSecondsPerTap - kRounding;
        for (int tap = 0; tap < taps; ++tap) {
            if (tap > 0) mSession.RunFrames(kFramesInDoubleTap);
            TouchAndLift(mSession, *point);
            mSession.RunFrames();
        }
        mTaps += taps;
        return true;
    }

    // The strategy knows dishes just as sets of foods, so the ids are found again by comparing
    // each recipe's set.
    std::string UnknownDishes() const {
        std::string ids = "dish";
        for (const RegionAliasBase* dish : mLevel.mAliasGroupList) {
            if (std::ranges::count(mStrategy.Recipes().Unknown(), mKitchen.FoodsOf(RecipeOf(*dish))) > 0)
                ids += fmt::format(" {}", dish->ID);
        }
        return ids;
    }

    Session& mSession;
    const GameLevel& mLevel;
    double mSecondsPerTap;
    // Must stay above `mStrategy`, which is built from it.
    bot::Kitchen mKitchen;
    bot::Strategy mStrategy;
    double mNextTap = 0;
    int mTaps = 0;
    std::map<const Machine*, double> mLastTapOn;
};

}  // namespace

PlayResult Play(Session& session, double tapsPerSecond, double stopAfter) {
    // The constructor divides by this rate.
    if (tapsPerSecond <= 0) throw CommandError("the bot needs more than 0 taps a second");
    const auto hasBegun = [] {
        return GameLevel::Instance && (GameLevel::Instance->UpdateLevelTime() || GameLevel::Instance->LevelTime() > 0);
    };
    if (!session.RunUntil(hasBegun, kLongestStart)) throw CommandError("no level is running");
    return Bot(session, *GameLevel::Instance, tapsPerSecond).Run(stopAfter);
}

}  // namespace brisolet::drive
