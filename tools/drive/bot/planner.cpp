/*
 * Finds the taps that serve dishes, refill machines and empty cookers by searching through
 * imagined situations of the kitchen. The constructor first works out, from an empty kitchen,
 * which dishes have no plan and which foods are worth keeping ready on each machine. `PlanFor`
 * then strings goals together, each handed to `Search` with its stations, its test and its
 * estimate of the distance. A search that succeeds appends its steps to the plan and moves the
 * shared situation on, so the next goal starts where the last one ended; one that fails leaves
 * both as they were.
 */
#include "drive/bot/planner.h"

#include <bit>
#include <deque>
#include <queue>
#include <set>
#include <unordered_set>

#include "data/tables.h"

namespace brisolet::drive::bot {
namespace {

// Costs are counted in taps. Waiting is cheap, because other work gets done meanwhile.
constexpr float kBinCost = 6;
// Ten seconds of waiting weigh as much as one tap.
constexpr float kCostOfASecond = 0.1f;
/// Above 1 the search is quicker, and its plans now and then a tap too long.
constexpr float kGreed = 2;
// Bounds time and memory, since each node holds a whole `Situation`. A search that gets this far
// counts as failed.
constexpr size_t kMostSituations = 20'000;

uint64_t Mix(uint64_t hash, uint64_t value) {
    hash = (hash ^ value) * 0x9e3779b97f4a7c15;
    return (hash ^ hash >> 29) + 1;
}

// The timer is left out, so spots that differ just in the seconds left count as the same.
uint64_t Mix(uint64_t hash, const Spot& spot) {
    return Mix(Mix(Mix(hash, spot.Ready), spot.Cooking), static_cast<uint64_t>(spot.State));
}

uint64_t HashOf(const Situation& now) {
    // Serving can leave the spots as they were some steps before. Starting from the count keeps
    // such a situation from being taken for one already seen.
    uint64_t hash = now.Served;
    for (const Spot& spot : now.Spots) hash = Mix(hash, spot);
    return hash;
}

// Counts places in orders, not guests: one guest who wants the dish twice adds 2.
int Wanting(const Situation& now, Foods dish) {
    int count = 0;
    for (const Guest& guest : now.Guests) count += static_cast<int>(std::ranges::count(guest.Wants, dish));
    return count;
}

/// The fewest foods that any of the stations lacks to hold exactly these.
int FewestMissing(const Situation& now, const std::vector<int>& stations, Foods foods) {
    // Starts from a station that holds nothing. For foods 0b111, one with 0b011 lacks 1, while one
    // with 0b1001 is passed over because it holds something that does not belong.
    int fewest = std::popcount(foods);
    for (const int at : stations) {
        const Foods there = now.Spots[at].Ready | now.Spots[at].Cooking;
        if (Within(there, foods)) fewest = std::min(fewest, std::popcount(foods & ~there));
    }
    return fewest;
}

/// The foods that a station can hold, make or hand out.
Foods FoodsAt(const Kitchen& kitchen, const Station& station) {
    Foods foods = station.Own | station.Product | station.Shows;
    for (const int id : station.Row->FryMachineList) {
        const RegionMachineBase* row = RegionMachineBaseManager::Instance().GetItem(id);
        // The same list is read in two ways: its ids are foods for other machines, but for a
        // cooker they name machines whose `CookingFood` it can hold.
        if (!station.IsCooker()) {
            foods |= kitchen.FoodOf(id);
        } else if (row && station.Row->OverCook < 1) {
            foods |= kitchen.FoodOf(row->CookingFood);
        }
    }
    return foods;
}

}  // namespace

// Names a step by what it brings about and not by the station index, so the same step on another
// copy of the machine gives the same value. A serving depends on the dish alone, and binning on
// what was thrown away. Other taps are known by the first change on a station with a different
// row, or failing that by the state the tapped one was in.
Effect EffectOf(const Kitchen& kitchen, const Situation& before, Move move, const Situation& after) {
    if (after.Served > before.Served) return Mix(0, after.LastServed);
    const RegionMachineBase* tapped = kitchen.Stations[move.Station].Row;
    const Effect effect = Mix(tapped->ID, move.Bins);
    if (move.Bins) return Mix(effect, before.Spots[move.Station]);
    for (size_t at = 0; at < after.Spots.size(); ++at) {
        const RegionMachineBase* row = kitchen.Stations[at].Row;
        if (row != tapped && !after.Spots[at].LooksLike(before.Spots[at]))
            return Mix(Mix(effect, row->ID), after.Spots[at]);
    }
    return Mix(effect, static_cast<uint64_t>(before.Spots[move.Station].State));
}

Planner::Planner(const Kitchen& kitchen, bool mayBin) : mKitchen(kitchen), mMayBin(mayBin) {
    WorkOutStock();
}

void Planner::WorkOutStock() {
    std::map<int, Foods> cores;
    for (const Foods dish : mKitchen.Menu) {
        // All that each machine held on the way to this one dish. It stays empty when no plan is
        // found, because `Search` calls the visitor just on success.
        std::map<int, Foods> most;
        const auto note = [&](const Situation& now) {
            for (size_t at = 0; at < now.Spots.size(); ++at) {
                const Station& station = mKitchen.Stations[at];
                const Foods ready = now.Spots[at].Ready;
                if (!station.IsCooker() && ready != station.Permanent) most[station.Row->ID] |= ready;
            }
        };
        Situation now = mKitchen.Empty();
        now.Guests[0].Wants[0] = dish;
        Plan plan;
        if (!PlanDish(now, plan, dish, false, note)) mUnknown.push_back(dish);
        // The first dish to use a machine sets its core and later ones narrow it: 0b011 and then
        // 0b101 leave 0b001. Dishes that do not use the machine have no say.
        for (const auto& [id, foods] : most) cores.try_emplace(id, foods).first->second &= foods;
    }
    for (const Station& station : mKitchen.Stations)
        mCoreOfStation.push_back(station.Permanent | cores[station.Row->ID]);

    for (const auto& [id, core] : cores) {
        const Stock stock{id, core};
        Situation full = mKitchen.Empty();
        Plan plan;
        while (PlanStock(full, plan, stock)) continue;
        // Fills all copies it can and keeps the stock only if every dish that has a plan can still
        // be made from there without binning.
        if (!plan.empty() && CanMakeEverything(full)) mStock.push_back(stock);
    }
}

bool Planner::CanMakeEverything(const Situation& from) const {
    // Each dish starts from its own copy of the situation. Unknown dishes are passed over, or one
    // of them would rule out every stock.
    return std::ranges::all_of(mKitchen.Menu, [&](Foods dish) {
        Situation now = from;
        now.Guests[0].Wants[0] = dish;
        Plan plan;
        return std::ranges::count(mUnknown, dish) > 0 || PlanDish(now, plan, dish, false);
    });
}

/// Those that have to do with one of the foods, and all that lead to them.
const std::vector<int>& Planner::StationsFor(Foods foods) const {
    const auto [entry, isNew] = mStationsFor.try_emplace(foods);
    if (!isNew) return entry->second;
    std::set<int> machines;
    // Repeats until a pass adds no machine; the huge first value makes sure that the first pass
    // runs. Each station found adds its own food to the wanted ones, which brings in its suppliers
    // on this pass or the next.
    for (size_t before = ~size_t{0}; std::exchange(before, machines.size()) != machines.size();) {
        for (const Station& station : mKitchen.Stations) {
            const bool startsOne = station.Feeds(ERegionMachineBaseType::FRY) && machines.contains(station.Row->NextId);
            if (!startsOne && !(FoodsAt(mKitchen, station) & foods)) continue;
            machines.insert(station.Row->ID);
            foods |= station.Own;
        }
    }
    for (int at = 0; at < std::ssize(mKitchen.Stations); ++at) {
        if (machines.contains(mKitchen.Stations[at].Row->ID)) entry->second.push_back(at);
    }
    return entry->second;
}

Plan Planner::PlanFor(Situation now, std::span<const int> seats) const {
    Plan plan;
    const auto emptyCookers = [&](auto&& test) {
        // The state is read afresh for each cooker, because emptying one moves `now` on.
        for (int at = 0; at < std::ssize(now.Spots); ++at) {
            if (test(now.Spots[at].State, mKitchen.Stations[at])) PlanEmptying(now, plan, at);
        }
    };
    if (mMayBin) emptyCookers([](Phase state, const Station&) { return state == Phase::COOKBURNT; });
    for (const int seat : seats) {
        // Has to be a reference: `Search` assigns to `now` in place, and the loop below sees from
        // it when this guest has been served.
        for (const Foods& dish : now.Guests[seat].Wants) {
            // The dish goes to whoever has least patience, so it may take more than one.
            while (dish != 0 && PlanDish(now, plan, dish, mMayBin)) continue;
        }
    }
    // Counting goes through all the stocks in each round, so none has to wait for another to be
    // full. The rounds end when one adds nothing.
    const auto restock = [&](const Stock& stock) { return PlanStock(now, plan, stock); };
    while (std::ranges::count_if(mStock, restock) > 0) continue;
    emptyCookers([](Phase state, const Station& cooker) {
        return state != Phase::NONE && state != Phase::COOKBURNT && cooker.BurnSeconds > 0;
    });
    return plan;
}

bool Planner::PlanDish(Situation& now, Plan& plan, Foods dish, bool mayBin, const Visitor& onTheWay) const {
    const std::vector<int>& stations = StationsFor(dish);
    const int wanting = Wanting(now, dish);
    const auto isServed = [=](const Situation& then) { return Wanting(then, dish) < wanting; };
    const auto distance = [&](const Situation& then) {
        // The 1 stands for handing the dish over. With three foods to it and a station that holds
        // two, the distance is 1 + 1 = 2.
        return isServed(then) ? 0 : FewestMissing(then, stations, dish) + 1;
    };
    return Search(now, plan, {stations, isServed, distance, mayBin}, onTheWay);
}

bool Planner::PlanStock(Situation& now, Plan& plan, const Stock& stock) const {
    // Left are the copies that hold part of the core and nothing else. None left means nothing to
    // do, which ends the loops that call this.
    std::vector<int> lacking = mKitchen.CopiesOf(stock.MachineId);
    std::erase_if(
        lacking, [&](int at) { return now.Spots[at].Ready == stock.Core || !Within(now.Spots[at].Ready, stock.Core); });
    if (lacking.empty()) return false;

    const std::vector<int>& copies = mKitchen.CopiesOf(stock.MachineId);
    const auto stocked = [&](const Situation& then) {
        return std::ranges::count_if(copies, [&](int at) { return then.Spots[at].Ready == stock.Core; });
    };
    // No distance means a dead end: the search drops situations where a machine other than a
    // cooker has gained a food outside its core.
    const auto distance = [&](const Situation& then) -> std::optional<int> {
        for (size_t at = 0; at < then.Spots.size(); ++at) {
            const Foods added = then.Spots[at].Ready & ~now.Spots[at].Ready;
            if (!mKitchen.Stations[at].IsCooker() && !Within(added, mCoreOfStation[at])) return std::nullopt;
        }
        return FewestMissing(then, lacking, stock.Core);
    };
    // The count is taken here, before the search starts. It must rise, so emptying one full copy
    // to fill another does not meet the goal.
    const auto isMet = [&, before = stocked(now)](const Situation& then) { return stocked(then) > before; };
    return Search(now, plan, {StationsFor(stock.Core), isMet, distance});
}

bool Planner::PlanEmptying(Situation& now, Plan& plan, int cooker) const {
    const Station& station = mKitchen.Stations[cooker];
    const auto isIdle = [=](const Situation& then) { return then.Spots[cooker].State == Phase::NONE; };
    const std::vector<int> itself{cooker};
    const bool isBurnt = now.Spots[cooker].State == Phase::COOKBURNT;
    // A burnt cooker is dealt with by tapping it alone; other food needs the stations it can go on
    // to. Both lists outlive the search.
    const std::vector<int>& stations = isBurnt ? itself : StationsFor(station.Product | station.Shows);
    return Search(now, plan, {stations, isIdle, [](const Situation&) { return 0; }, mMayBin});
}

// A best-first search that weighs the cost so far against the estimated distance. Waits are steps
// too, but they leave no entry in the plan.
bool Planner::Search(Situation& now, Plan& plan, const Goal& goal, const Visitor& onTheWay) const {
    struct Node {
        Situation Then;
        const Node* Before = nullptr;
        std::optional<Effect> Step;  ///< none for a wait
        float Cost = 0;
    };
    // A deque, because `Before` and `node` point into it and appending at its end does not move
    // the elements.
    std::deque<Node> nodes{{now}};
    std::unordered_set<uint64_t> seen;
    using Entry = std::pair<float, size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.emplace(0, 0);

    Situation next;
    while (!open.empty() && nodes.size() < kMostSituations) {
        const Node& node = nodes[open.top().second];
        open.pop();
        // Situations are marked when taken out and not when put in, so a cheaper way to the same
        // one, found later, still comes first.
        if (!seen.insert(HashOf(node.Then)).second) continue;
        if (goal.IsMet(node.Then)) {
            const auto start = std::ssize(plan);
            for (const Node* step = &node; step; step = step->Before) {
                // The path is walked backwards, and inserting at a fixed place turns it round: B
                // goes in first, then A before it. What the plan held before stays in front.
                if (step->Step) plan.insert(plan.begin() + start, *step->Step);
                if (onTheWay) onTheWay(step->Then);
            }
            now = node.Then;
            return true;
        }

        next = node.Then;
        const auto keep = [&](std::optional<Effect> step, float cost) {
            if (const auto distance = goal.Distance(next); distance && !seen.contains(HashOf(next))) {
                // A tap from a node of cost 3 to a situation at distance 2 is queued at 3 + 1 + 2
                // * 2 = 8, but its node stores the bare cost of 4.
                open.emplace(node.Cost + cost + kGreed * static_cast<float>(*distance), nodes.size());
                nodes.push_back({next, &node, step, node.Cost + cost});
            }
            // Restores the shared scratch copy for the next move. A move that `Play` refuses needs
            // no such reset, as it changes nothing.
            next = node.Then;
        };
        for (const int at : goal.Stations) {
            // The spot is taken from the node, because `EndPhase` changes the one in `next` before
            // the cost is worked out. With 8 seconds left the wait costs 0.8.
            if (const Spot& spot = node.Then.Spots[at]; spot.IsCooking()) {
                mKitchen.EndPhase(next, at);
                keep(std::nullopt, spot.Timer * kCostOfASecond);
            }
            for (const Move move : {Move{at, false}, Move{at, true}}) {
                if (!mKitchen.Stations[at].CanBeTapped || (move.Bins && !goal.MayBin) || !mKitchen.Play(next, move))
                    continue;
                keep(EffectOf(mKitchen, node.Then, move, next), move.Bins ? kBinCost : 1);
            }
        }
    }
    return false;
}

}  // namespace brisolet::drive::bot
