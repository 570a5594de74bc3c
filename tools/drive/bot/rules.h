#pragma once

// The bot's model of what a tap and time do to a kitchen. Each call of `Kitchen` makes one for the situation
// it changes; the taps are in rules_taps.cpp, the rest in rules.cpp.

#include <algorithm>
#include <vector>

#include "drive/bot/kitchen.h"

namespace brisolet::drive::bot {

class Rules {
public:
    Rules(const Kitchen& kitchen, Situation& now) : mKitchen(kitchen), mNow(now) {}

    bool Tap(int at, bool byItself = false);
    /// The second tap of a double one, whose first did nothing.
    bool Bin(int at);
    void EndPhase(int at);
    void Wait(float seconds);

private:
    static constexpr int kNone = -1;

    static int First(auto&& stations, auto&& test) {
        const auto found = std::ranges::find_if(stations, test);
        return found != std::ranges::end(stations) ? *found : kNone;
    }

    // Taps

    bool TapSource(int at);
    bool TapPlate(int at);
    bool TapTopping(int at);
    bool AddToCooker(int at);
    bool TapCooker(int at);
    bool TakeFrom(int at);

    // Cooking

    bool Start(int cooker, Foods foods = 0);
    void RunPhase(int cooker, Phase phase);
    void Finish(int at);
    /// Of equally empty rows the level draws one; the bot counts on the first.
    void FeedRows(int at);
    void Deliver(int cooker, const RegionMachineBase& from);

    // Serving

    bool Serve(int at);

    // Shared steps

    const Station& Is(int at) const { return mKitchen.Stations[at]; }
    Spot& On(int at) const { return mNow.Spots[at]; }
    bool Holds(int at, Foods food) const { return On(at).Ready & food; }
    bool CanTake(int at, Foods food) const { return Is(at).Shows & food & ~On(at).Ready; }
    bool MakesRecipe(Foods foods) const { return std::ranges::count(mKitchen.mRecipes, foods) > 0; }
    bool Fits(int at, Foods food) const { return CanTake(at, food) && MakesRecipe(On(at).Ready | food); }
    Foods CookedFoods(int cooker) const { return On(cooker).Cooking ? On(cooker).Cooking : Is(cooker).Product; }
    void Clear(int at) { On(at) = {.Ready = Is(at).Permanent}; }
    int FirstIdle(const std::vector<int>& cookers) const;
    int FirstFitting(const std::vector<int>& plates, Foods food) const;
    int CopyAt(const std::vector<int>& copies, int idx) const;
    int LastHolding(int at, Foods food) const;
    bool IsSharedSpotFree(int cooker) const;
    bool Put(int at, Foods foods);
    bool Pass(int from, int to, Foods foods);
    void ClearAndRefill(int at);

    const Kitchen& mKitchen;
    Situation& mNow;
};

}  // namespace brisolet::drive::bot
