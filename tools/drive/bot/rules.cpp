// What the bot expects of a tap, and of time. The level has the last word: the bot looks again after every move.

#include <bit>
#include <ranges>

#include "data/tables.h"
#include "drive/bot/kitchen.h"

namespace brisolet::drive::bot {
namespace {

using enum ERegionMachineBaseType;
using enum Phase;

constexpr int kNone = -1;
constexpr float kRestAfterDish = 1.3f;

int First(auto&& stations, auto&& test) {
    const auto found = std::ranges::find_if(stations, test);
    return found != std::ranges::end(stations) ? *found : kNone;
}

}  // namespace

class Rules {
public:
    Rules(const Kitchen& kitchen, Situation& now) : mKitchen(kitchen), mNow(now) {}

    bool Tap(int at, bool byItself = false) {
        switch (Is(at).Row->Type) {
            case FOOD: return TapSource(byItself ? at : LastHolding(at, Is(at).Own));
            case PLATE: return TapPlate(LastHolding(at, Is(at).Product));
            case ADD: return TapTopping(LastHolding(at, Is(at).Own));
            case FRY: return TapCooker(at);
            default: return false;
        }
    }

    /// The second tap of a double one, whose first did nothing.
    bool Bin(int at) {
        const Station& station = Is(at);
        const bool isFull = station.Row->DropNum > 0 && std::popcount(On(at).Ready) >= station.Row->DropNum;
        const bool isSource = station.Row->Type == FOOD && !station.IsForceCook && Holds(at, station.Own);
        const bool isPlate = station.Row->Type == PLATE && (!station.NextRow || Holds(at, station.Product));
        if (On(at).State != COOKBURNT && !(isFull && (isSource || isPlate))) return false;
        Clear(at);
        ++mNow.Binned;
        return true;
    }

    void EndPhase(int at) {
        const int next = On(at).State == COOKING ? Is(at).Row->Type2 : Machine::kFinishesAtOnce;
        if (next == Machine::kFinishesAtOnce) return Finish(at);
        On(at).State = next == Machine::kNeedsFlip ? COOKINGWAIT2 : COOKINGWAITADD;
    }

    void Wait(float seconds) {
        mNow.Clock += seconds;
        mNow.TimeLeft -= seconds;
        mNow.ChainLeft -= seconds;
        if (mNow.ChainLeft < 0) mNow.Chain = 0;
        for (int at = 0; at < std::ssize(mNow.Spots); ++at) {
            Spot& spot = On(at);
            if (!spot.IsCooking() && spot.State != OVERCOOK) continue;
            spot.Timer -= seconds;
            if (spot.Timer > 0) continue;
            if (spot.IsCooking()) {
                EndPhase(at);
            } else {
                spot.State = COOKBURNT;
                ++mNow.Burnt;
            }
        }
        for (Guest& guest : mNow.Guests) {
            if (!guest.IsWaiting()) continue;
            guest.Patience -= std::max(seconds - guest.Rest, 0.0f);
            guest.Rest = std::max(guest.Rest - seconds, 0.0f);
            if (mNow.TimeLeft > 0 && (guest.Patience > 0 || mKitchen.mLevel.mForeverWait)) continue;
            guest.Wants = {};
            ++mNow.Lost;
        }
    }

private:
    bool TapSource(int at) {
        const Station& source = Is(at);
        const int count = std::popcount(On(at).Ready);
        if (Holds(at, source.Own) && !source.IsForceCook) {
            if (Serve(at)) return true;
            if (!source.Feeds(PLATE) || count < source.Row->DropNum) return false;
            return Pass(at, First(source.NextCopies, [&](int plate) { return On(plate).Ready == 0; }), On(at).Ready);
        }
        if (!source.Feeds(FRY)) return false;
        if (!source.NextRow->FryMachineList.empty()) {
            return Start(First(source.NextCopies, [&](int cooker) { return IsSharedSpotFree(cooker); }));
        }
        if (source.Row->IdxOneToOne >= 1) return Start(CopyAt(source.NextCopies, source.Idx));
        const int cooker = FirstIdle(source.NextCopies);
        if (!source.IsForceCook) return Start(cooker);

        if (cooker == kNone || count == 0 || (count == 1 && source.Row->DropNum != 0)) return false;
        Start(cooker, count >= 2 && Within(Is(cooker).Product, On(at).Ready) ? On(at).Ready : 0);
        ClearAndRefill(at);
        return true;
    }

    bool TapPlate(int at) {
        const Station& plate = Is(at);
        if (plate.Row->NextId == 0) return Serve(at);
        return Holds(at, plate.Product) && Pass(at, FirstFitting(plate.NextCopies, plate.Product), plate.Product);
    }

    bool TapTopping(int at) {
        const Station& topping = Is(at);
        if (topping.Feeds(FRY)) return AddToCooker(at);
        if (!Holds(at, topping.Own)) return Start(FirstIdle(mKitchen.CopiesOf(topping.Row->CookingFood)));
        if (topping.Row->FryMachineList.empty())
            return Pass(at, FirstFitting(topping.NextCopies, topping.Own), topping.Own);
        for (const int plate : topping.NextCopies) {
            for (const int id : topping.Row->FryMachineList) {
                if (Fits(plate, mKitchen.FoodOf(id))) return Pass(at, plate, mKitchen.FoodOf(id));
            }
        }
        return false;
    }

    bool AddToCooker(int at) {
        const Foods food = Is(at).Own;
        const bool isAwaited = Is(at).NextRow->CookingFood != 0;
        const int cooker = First(Is(at).NextCopies, [&](int copy) {
            const Spot& spot = On(copy);
            if (isAwaited) return spot.State == COOKINGWAITADD && !(spot.Cooking & food);
            return spot.Cooking != 0 && MakesRecipe(spot.Ready | food);
        });
        if (cooker == kNone) return false;
        Clear(at);
        Spot& spot = On(cooker);
        spot.Cooking = CookedFoods(cooker) | food;
        if (isAwaited) {
            RunPhase(cooker, COOKING2);
        } else if (spot.State == COOKINGFINISH || spot.State == OVERCOOK) {
            spot.Ready |= food & Is(cooker).Shows;
        }
        return true;
    }

    bool TapCooker(int at) {
        const Station& cooker = Is(at);
        switch (On(at).State) {
            case NONE: return cooker.Row->PressCook >= 1 && Start(cooker.IsTwin ? FirstIdle(cooker.Copies) : at);
            case COOKINGWAIT2: RunPhase(at, COOKING2); return true;
            case COOKINGFINISH:
            case OVERCOOK:
                if (!TakeFrom(at)) return false;
                Clear(at);
                return true;
            default: return false;
        }
    }

    bool TakeFrom(int at) {
        const Station& cooker = Is(at);
        const std::vector<int>& next = cooker.NextCopies;
        const auto takesIt = [&](int copy) { return CanTake(copy, cooker.Product); };
        if (!cooker.NextRow) return Serve(at);
        if (cooker.Feeds(FRY)) return Start(FirstIdle(next));
        if (cooker.Feeds(PLATE)) {
            if (cooker.NextRow->NextId == 0 && Serve(at)) return true;
            if (Put(First(next, takesIt), CookedFoods(at))) return true;
            const Foods passed = mKitchen.FoodOf(cooker.NextRow->CookingFood);
            return Put(FirstFitting(mKitchen.CopiesOf(cooker.NextRow->NextId), passed), passed);
        }
        if (cooker.Row->LinkFoodNum >= 1) {
            for (const int copy : next) Put(copy, cooker.Product);
            return true;
        }
        if (cooker.Product) return Put(FirstFitting(next, cooker.Product), CookedFoods(at));
        return Put(First(next, [&](int copy) { return std::popcount(On(copy).Ready) < 2; }), CookedFoods(at));
    }

    // Cooking

    bool Start(int cooker, Foods foods = 0) {
        if (cooker == kNone || On(cooker).State != NONE) return false;
        On(cooker).Cooking = foods;
        RunPhase(cooker, COOKING);
        return true;
    }

    void RunPhase(int cooker, Phase phase) {
        On(cooker).State = phase;
        On(cooker).Timer = Is(cooker).CookSeconds;
        if (Is(cooker).CookSeconds <= 0) EndPhase(cooker);
    }

    void Finish(int at) {
        const Station& cooker = Is(at);
        On(at).Ready |= CookedFoods(at) & cooker.Shows;
        On(at).State = cooker.BurnSeconds > 0 ? OVERCOOK : COOKINGFINISH;
        On(at).Timer = cooker.BurnSeconds;
        if (cooker.Row->OverCook >= 1 || cooker.Row->NextId < 1) return;
        if (!cooker.Row->FryMachineList.empty()) {
            FeedRows(at);
        } else if (cooker.Feeds(FRY)) {
            Start(FirstIdle(cooker.NextCopies));
        } else {
            Deliver(at, *cooker.Row);
        }
        Clear(at);
    }

    /// Of equally empty rows the level draws one; the bot counts on the first.
    void FeedRows(int at) {
        const RegionMachineBase* emptiest = nullptr;
        const auto vacancies = [&](const RegionMachineBase* row) {
            const Foods food = mKitchen.FoodOf(row->CookingFood);
            return std::ranges::count_if(mKitchen.CopiesOf(row->NextId), [&](int copy) { return !Holds(copy, food); });
        };
        for (const int id : Is(at).Row->FryMachineList) {
            const RegionMachineBase* row = RegionMachineBaseManager::Instance().GetItem(id);
            if (row && Machine::FeedsEveryRow(Is(at).Row->ID)) Deliver(at, *row);
            if (row && (!emptiest || vacancies(row) > vacancies(emptiest))) emptiest = row;
        }
        if (emptiest && Machine::FeedsEmptiestRow(Is(at).Row->ID)) Deliver(at, *emptiest);
    }

    void Deliver(int cooker, const RegionMachineBase& from) {
        for (const int copy : mKitchen.CopiesOf(from.NextId)) {
            if (Is(copy).Row->IdxOneToOne < 1 || Is(copy).Idx == Is(cooker).Idx)
                Put(copy, mKitchen.FoodOf(from.CookingFood));
        }
    }

    // Serving

    bool Serve(int at) {
        const Foods dish = On(at).Ready;
        Guest* neediest = nullptr;
        for (Guest& guest : mNow.Guests) {
            if (dish == 0 || std::ranges::count(guest.Wants, dish) == 0) continue;
            if (!neediest || guest.Patience < neediest->Patience) neediest = &guest;
        }
        if (!neediest) return false;
        ClearAndRefill(at);
        *std::ranges::find(neediest->Wants, dish) = 0;
        if (neediest->IsWaiting()) {
            neediest->Patience = std::min(neediest->Patience + mKitchen.FullPatience / 3, mKitchen.FullPatience);
            neediest->Rest = kRestAfterDish;
        } else {
            ++mNow.Satisfied;
            if (neediest->Patience > mKitchen.FullPatience / 2) ++mNow.Likes;
        }
        ++mNow.Served;
        mNow.LastServed = dish;
        mNow.ComboGold += kComboGold[mNow.Chain];
        mNow.Chain = (mNow.Chain + 1) % kChainLength;
        mNow.ChainLeft = GameLevel::COMBO_TIME / 1000.0f;
        return true;
    }

    // Shared steps

    const Station& Is(int at) const { return mKitchen.Stations[at]; }
    Spot& On(int at) const { return mNow.Spots[at]; }
    bool Holds(int at, Foods food) const { return On(at).Ready & food; }
    bool CanTake(int at, Foods food) const { return Is(at).Shows & food & ~On(at).Ready; }
    bool MakesRecipe(Foods foods) const { return std::ranges::count(mKitchen.mRecipes, foods) > 0; }
    bool Fits(int at, Foods food) const { return CanTake(at, food) && MakesRecipe(On(at).Ready | food); }
    Foods CookedFoods(int cooker) const { return On(cooker).Cooking ? On(cooker).Cooking : Is(cooker).Product; }

    int FirstIdle(const std::vector<int>& cookers) const {
        return First(cookers, [&](int at) { return On(at).State == NONE; });
    }
    int FirstFitting(const std::vector<int>& plates, Foods food) const {
        return First(plates, [&](int at) { return Fits(at, food); });
    }
    int CopyAt(const std::vector<int>& copies, int idx) const {
        return First(copies, [&](int at) { return Is(at).Idx == idx; });
    }
    int LastHolding(int at, Foods food) const {
        if (Is(at).Row->SaleOneByOne < 1) return at;
        const int last = First(Is(at).Copies | std::views::reverse, [&](int copy) { return Holds(copy, food); });
        return last != kNone ? last : at;
    }
    bool IsSharedSpotFree(int cooker) const {
        return std::ranges::all_of(Is(cooker).Row->FryMachineList, [&](int id) {
            const int sharer = CopyAt(mKitchen.CopiesOf(id), Is(cooker).Idx);
            return sharer != kNone && On(sharer).State == NONE;
        });
    }

    bool Put(int at, Foods foods) {
        if (at != kNone) On(at).Ready |= foods & Is(at).Shows;
        return at != kNone;
    }
    bool Pass(int from, int to, Foods foods) {
        if (to == kNone) return false;
        Clear(from);
        On(to).Ready |= foods;
        return true;
    }
    void Clear(int at) { On(at) = {.Ready = Is(at).Permanent}; }
    void ClearAndRefill(int at) {
        Clear(at);
        if (Is(at).Row->AutoPress > 0 && !Is(at).IsCooker()) Tap(at, true);
    }

    const Kitchen& mKitchen;
    Situation& mNow;
};

bool Kitchen::Play(Situation& now, Move move) const {
    if (!move.Bins) return Rules(*this, now).Tap(move.Station);
    const Spot& spot = now.Spots[move.Station];
    if (spot.State != COOKBURNT && Stations[move.Station].Row->DropNum <= 0) return false;
    Situation afterOneTap = now;
    return !Rules(*this, afterOneTap).Tap(move.Station) && Rules(*this, now).Bin(move.Station);
}

void Kitchen::Wait(Situation& now, float seconds) const {
    Rules(*this, now).Wait(seconds);
}

void Kitchen::EndPhase(Situation& now, int station) const {
    Rules(*this, now).EndPhase(station);
}

}  // namespace brisolet::drive::bot
