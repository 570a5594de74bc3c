// What the bot expects of time, of cooking and of serving. The level has the last word: the bot looks again
// after every move.

#include "drive/bot/rules.h"

#include <ranges>

#include "data/tables.h"

namespace brisolet::drive::bot {
namespace {

using enum ERegionMachineBaseType;
using enum Phase;

// Seconds after a dish during which a guest who wants more loses no patience.
constexpr float kRestAfterDish = 1.3f;

}  // namespace

// Type2 is asked only when the first phase ends. A cooker leaving COOKING2 goes straight to
// Finish, so no cooker waits for a flip or an addition twice.
void Rules::EndPhase(int at) {
    const int next = On(at).State == COOKING ? Is(at).Row->Type2 : Machine::kFinishesAtOnce;
    if (next == Machine::kFinishesAtOnce) return Finish(at);
    On(at).State = next == Machine::kNeedsFlip ? COOKINGWAIT2 : COOKINGWAITADD;
}

// A phase that runs out here begins the next one with its whole timer; the excess is not carried
// over. A cooker with 1 s left that waits 5 s is done, and its burning time starts afresh, so
// callers who care for timing wait in steps no longer than the nearest timer.
void Rules::Wait(float seconds) {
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
        // Rest is used up before patience. With 1.3 s of rest, a wait of 2 s costs 0.7 s of
        // patience.
        guest.Patience -= std::max(seconds - guest.Rest, 0.0f);
        guest.Rest = std::max(guest.Rest - seconds, 0.0f);
        // mForeverWait spares guests only from running out of patience; when the level's time is
        // up they are lost all the same.
        if (mNow.TimeLeft > 0 && (guest.Patience > 0 || mKitchen.mLevel.mForeverWait)) continue;
        guest.Wants = {};
        ++mNow.Lost;
    }
}

// Takes kNone, so that a lookup's result can be handed in unchecked. With no foods given,
// CookedFoods falls back on the cooker's Product.
bool Rules::Start(int cooker, Foods foods) {
    if (cooker == kNone || On(cooker).State != NONE) return false;
    On(cooker).Cooking = foods;
    RunPhase(cooker, COOKING);
    return true;
}

// A cooker without cooking time ends the phase within this same call, so its food may already be
// finished, or passed on, when Start returns.
void Rules::RunPhase(int cooker, Phase phase) {
    On(cooker).State = phase;
    On(cooker).Timer = Is(cooker).CookSeconds;
    if (Is(cooker).CookSeconds <= 0) EndPhase(cooker);
}

// OVERCOOK means done but with the burn timer running; COOKINGFINISH means done and in no danger.
// The food then stays for a tap, unless the row has OverCook below 1 and a next machine: in that
// case it moves on by itself and the cooker is cleared.
void Rules::Finish(int at) {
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

// A row's vacancies are the copies of its next machine that lack the food it gives. With 1 vacancy
// in one row and 3 in another, the second is fed.
void Rules::FeedRows(int at) {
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

// Every copy gets the food, unless it is bound one to one, when only the copy with the cooker's
// own Idx does.
void Rules::Deliver(int cooker, const RegionMachineBase& from) {
    for (const int copy : mKitchen.CopiesOf(from.NextId)) {
        if (Is(copy).Row->IdxOneToOne < 1 || Is(copy).Idx == Is(cooker).Idx)
            Put(copy, mKitchen.FoodOf(from.CookingFood));
    }
}

// Of the guests who want the dish, the one with the least patience gets it, the earlier seat on a
// tie. A dish of 0 must be refused, since 0 also marks a want already met.
bool Rules::Serve(int at) {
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
        // A third of the full patience comes back, up to the full amount: of 30, a guest at 12
        // rises to 22 and one at 25 to 30.
        neediest->Patience = std::min(neediest->Patience + mKitchen.FullPatience / 3, mKitchen.FullPatience);
        neediest->Rest = kRestAfterDish;
    } else {
        ++mNow.Satisfied;
        if (neediest->Patience > mKitchen.FullPatience / 2) ++mNow.Likes;
    }
    ++mNow.Served;
    mNow.LastServed = dish;
    // The gold is looked up before Chain moves on, so the first dish of a chain takes entry 0.
    // After kChainLength dishes Chain is back at 0 and a new chain begins.
    mNow.ComboGold += kComboGold[mNow.Chain];
    mNow.Chain = (mNow.Chain + 1) % kChainLength;
    mNow.ChainLeft = GameLevel::COMBO_TIME / 1000.0f;
    return true;
}

int Rules::FirstIdle(const std::vector<int>& cookers) const {
    return First(cookers, [&](int at) { return On(at).State == NONE; });
}

int Rules::FirstFitting(const std::vector<int>& plates, Foods food) const {
    return First(plates, [&](int at) { return Fits(at, food); });
}

int Rules::CopyAt(const std::vector<int>& copies, int idx) const {
    return First(copies, [&](int at) { return Is(at).Idx == idx; });
}

// Copies sold one by one are used up from the last. If none holds the food, the tapped copy itself
// is returned, so that the tap can still start something there.
int Rules::LastHolding(int at, Foods food) const {
    if (Is(at).Row->SaleOneByOne < 1) return at;
    const int last = First(Is(at).Copies | std::views::reverse, [&](int copy) { return Holds(copy, food); });
    return last != kNone ? last : at;
}

// A listed machine with no copy at this Idx counts as taken.
bool Rules::IsSharedSpotFree(int cooker) const {
    return std::ranges::all_of(Is(cooker).Row->FryMachineList, [&](int id) {
        const int sharer = CopyAt(mKitchen.CopiesOf(id), Is(cooker).Idx);
        return sharer != kNone && On(sharer).State == NONE;
    });
}

// True means that there was a station, not that it gained anything: foods it does not show are
// dropped.
bool Rules::Put(int at, Foods foods) {
    if (at != kNone) On(at).Ready |= foods & Is(at).Shows;
    return at != kNone;
}

// With nowhere to go, the source keeps its food.
bool Rules::Pass(int from, int to, Foods foods) {
    if (to == kNone) return false;
    Clear(from);
    On(to).Ready |= foods;
    return true;
}

void Rules::ClearAndRefill(int at) {
    Clear(at);
    // Tapped as by itself, so that this very copy is refilled and not the last full one.
    if (Is(at).Row->AutoPress > 0 && !Is(at).IsCooker()) Tap(at, true);
}

bool Kitchen::Play(Situation& now, Move move) const {
    if (!move.Bins) return Rules(*this, now).Tap(move.Station);
    const Spot& spot = now.Spots[move.Station];
    if (spot.State != COOKBURNT && Stations[move.Station].Row->DropNum <= 0) return false;
    Situation afterOneTap = now;
    // The first tap is tried on a copy, because binning counts only where a single tap does
    // nothing; otherwise that tap would already have changed the kitchen.
    return !Rules(*this, afterOneTap).Tap(move.Station) && Rules(*this, now).Bin(move.Station);
}

void Kitchen::Wait(Situation& now, float seconds) const {
    Rules(*this, now).Wait(seconds);
}

void Kitchen::EndPhase(Situation& now, int station) const {
    Rules(*this, now).EndPhase(station);
}

}  // namespace brisolet::drive::bot
