// What the bot expects of a tap. The level has the last word: the bot looks again after every move.

#include "drive/bot/rules.h"

#include <bit>

#include "data/tables.h"

namespace brisolet::drive::bot {
namespace {

using enum ERegionMachineBaseType;
using enum Phase;

}  // namespace

bool Rules::Tap(int at, bool byItself) {
    switch (Is(at).Row->Type) {
        case FOOD: return TapSource(byItself ? at : LastHolding(at, Is(at).Own));
        case PLATE: return TapPlate(LastHolding(at, Is(at).Product));
        case ADD: return TapTopping(LastHolding(at, Is(at).Own));
        case FRY: return TapCooker(at);
        default: return false;
    }
}

// Burnt food can go at any time. Other food goes only from a source or plate holding at least
// DropNum foods: with DropNum 2, one food stays and two can be binned.
bool Rules::Bin(int at) {
    const Station& station = Is(at);
    const bool isFull = station.Row->DropNum > 0 && std::popcount(On(at).Ready) >= station.Row->DropNum;
    const bool isSource = station.Row->Type == FOOD && !station.IsForceCook && Holds(at, station.Own);
    const bool isPlate = station.Row->Type == PLATE && (!station.NextRow || Holds(at, station.Product));
    if (On(at).State != COOKBURNT && !(isFull && (isSource || isPlate))) return false;
    Clear(at);
    ++mNow.Binned;
    return true;
}

// A source holding its own food gives it away, by serving or to a plate; otherwise the tap starts
// a cooker. A force-cook source skips the first part, and what lies on it goes into the cooker.
bool Rules::TapSource(int at) {
    const Station& source = Is(at);
    const int count = std::popcount(On(at).Ready);
    if (Holds(at, source.Own) && !source.IsForceCook) {
        if (Serve(at)) return true;
        // Below DropNum foods the tap does nothing. From there on the whole pile moves, and only
        // to a plate with nothing on it.
        if (!source.Feeds(PLATE) || count < source.Row->DropNum) return false;
        return Pass(at, First(source.NextCopies, [&](int plate) { return On(plate).Ready == 0; }), On(at).Ready);
    }
    if (!source.Feeds(FRY)) return false;
    if (!source.NextRow->FryMachineList.empty()) {
        // Cookers listed together share a place, so one may start only while its counterparts at
        // the same Idx are idle.
        return Start(First(source.NextCopies, [&](int cooker) { return IsSharedSpotFree(cooker); }));
    }
    if (source.Row->IdxOneToOne >= 1) return Start(CopyAt(source.NextCopies, source.Idx));
    const int cooker = FirstIdle(source.NextCopies);
    if (!source.IsForceCook) return Start(cooker);

    // A single food is refused unless DropNum is 0. This comes before Start, so that a refused tap
    // changes nothing.
    if (cooker == kNone || count == 0 || (count == 1 && source.Row->DropNum != 0)) return false;
    // The pile is named only if it has two or more foods and passes the Within test; otherwise 0
    // lets the cooker make its Product.
    Start(cooker, count >= 2 && Within(Is(cooker).Product, On(at).Ready) ? On(at).Ready : 0);
    ClearAndRefill(at);
    return true;
}

// A plate with no next machine is served from. Any other hands on its Product alone, and Pass
// clears whatever else lay on it.
bool Rules::TapPlate(int at) {
    const Station& plate = Is(at);
    if (plate.Row->NextId == 0) return Serve(at);
    return Holds(at, plate.Product) && Pass(at, FirstFitting(plate.NextCopies, plate.Product), plate.Product);
}

bool Rules::TapTopping(int at) {
    const Station& topping = Is(at);
    if (topping.Feeds(FRY)) return AddToCooker(at);
    // A topping that has run out is made by the machine its row names as CookingFood.
    if (!Holds(at, topping.Own)) return Start(FirstIdle(mKitchen.CopiesOf(topping.Row->CookingFood)));
    if (topping.Row->FryMachineList.empty())
        return Pass(at, FirstFitting(topping.NextCopies, topping.Own), topping.Own);
    // The order of plates comes first, then that of the list: the first plate is offered every
    // food before the second is looked at.
    for (const int plate : topping.NextCopies) {
        for (const int id : topping.Row->FryMachineList) {
            if (Fits(plate, mKitchen.FoodOf(id))) return Pass(at, plate, mKitchen.FoodOf(id));
        }
    }
    return false;
}

// Where the next row names a CookingFood, the cooker must be waiting for the addition, and adding
// it starts the second phase. Elsewhere the topping may join during cooking or after it, as long
// as a recipe comes of it.
bool Rules::AddToCooker(int at) {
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
    // CookedFoods keeps the Product in. Once Cooking is set it stands in for the Product, so with
    // Product 1 and topping 4 it must become 5; with 4 alone, Finish would lose the 1.
    spot.Cooking = CookedFoods(cooker) | food;
    if (isAwaited) {
        RunPhase(cooker, COOKING2);
    } else if (spot.State == COOKINGFINISH || spot.State == OVERCOOK) {
        // Finish has already run for this food, so the topping must be shown here. Food still
        // cooking gets it when Finish copies Cooking to Ready.
        spot.Ready |= food & Is(cooker).Shows;
    }
    return true;
}

bool Rules::TapCooker(int at) {
    const Station& cooker = Is(at);
    switch (On(at).State) {
        case NONE: return cooker.Row->PressCook >= 1 && Start(cooker.IsTwin ? FirstIdle(cooker.Copies) : at);
        case COOKINGWAIT2: RunPhase(at, COOKING2); return true;
        case COOKINGFINISH:
        case OVERCOOK:
            // The cooker is cleared only after the food has found a place, as TakeFrom still reads
            // what is on it.
            if (!TakeFrom(at)) return false;
            Clear(at);
            return true;
        default: return false;
    }
}

bool Rules::TakeFrom(int at) {
    const Station& cooker = Is(at);
    const std::vector<int>& next = cooker.NextCopies;
    const auto takesIt = [&](int copy) { return CanTake(copy, cooker.Product); };
    if (!cooker.NextRow) return Serve(at);
    if (cooker.Feeds(FRY)) return Start(FirstIdle(next));
    if (cooker.Feeds(PLATE)) {
        // Where the plate would be the last stop, a guest who wants just this is served straight
        // from the cooker.
        if (cooker.NextRow->NextId == 0 && Serve(at)) return true;
        if (Put(First(next, takesIt), CookedFoods(at))) return true;
        const Foods passed = mKitchen.FoodOf(cooker.NextRow->CookingFood);
        // With no room on the plates, the food goes past them, as what the plate would have passed
        // on, to a fitting copy of the machine behind.
        return Put(FirstFitting(mKitchen.CopiesOf(cooker.NextRow->NextId), passed), passed);
    }
    if (cooker.Row->LinkFoodNum >= 1) {
        for (const int copy : next) Put(copy, cooker.Product);
        return true;
    }
    if (cooker.Product) return Put(FirstFitting(next, cooker.Product), CookedFoods(at));
    // Without a Product there is nothing to test a recipe by, so any copy with fewer than two
    // foods will do.
    return Put(First(next, [&](int copy) { return std::popcount(On(copy).Ready) < 2; }), CookedFoods(at));
}

}  // namespace brisolet::drive::bot
