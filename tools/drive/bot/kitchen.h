#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "level/game_level.h"

namespace brisolet::drive::bot {

/// A set of foods, a bit for each.
using Foods = uint64_t;
using Phase = Machine::ECookingState;

constexpr bool Within(Foods part, Foods whole) {
    return (part & ~whole) == 0;
}

/// What never changes about one machine that can be tapped or be handed food.
struct Station {
    Handle<Machine> Real;
    const RegionMachineBase* Row = nullptr;
    const RegionMachineBase* NextRow = nullptr;
    int Idx = 0;
    bool IsTwin = false;
    bool IsForceCook = false;
    bool CanBeTapped = false;
    Foods Own = 0;      ///< the food with its id
    Foods Product = 0;  ///< its `CookingFood`
    Foods Shows = 0;    ///< those it has a ready piece for
    Foods Permanent = 0;
    float CookSeconds = 0;
    float BurnSeconds = 0;  ///< 0: never
    std::vector<int> Copies;
    std::vector<int> NextCopies;

    bool IsCooker() const { return Row->Type == ERegionMachineBaseType::FRY; }
    bool Feeds(ERegionMachineBaseType type) const { return NextRow && NextRow->Type == type; }
};

/// What is on a station.
struct Spot {
    Foods Ready = 0;
    Foods Cooking = 0;  ///< 0: its product alone
    float Timer = 0;    ///< seconds until the phase ends, or the food burns
    Phase State = Phase::NONE;

    bool IsCooking() const { return State == Phase::COOKING || State == Phase::COOKING2; }
    bool LooksLike(const Spot& other) const {
        return Ready == other.Ready && Cooking == other.Cooking && State == other.State;
    }
};

struct Guest {
    std::array<Foods, kMostDishesInOrder> Wants{};  ///< 0 where there is nothing
    float Patience = 0;                             ///< seconds left
    float Rest = 0;                                 ///< seconds before it runs down again

    bool IsWaiting() const { return (Wants[0] | Wants[1] | Wants[2]) != 0; }
};

/// What a player sees at one moment, and what has come of it since in the bot's imagination.
struct Situation {
    std::vector<Spot> Spots;
    std::array<Guest, GameLevel::kSeats> Guests;
    int Chain = 0;
    float ChainLeft = 0;  ///< seconds
    float TimeLeft = 0;
    bool ExpectsGuests = false;  ///< a seat is free, and somebody may still come

    float Clock = 0;
    int Served = 0, Satisfied = 0, Likes = 0, Lost = 0, Burnt = 0, Binned = 0, ComboGold = 0;
    Foods LastServed = 0;
};

struct Move {
    int Station = -1;
    bool Bins = false;  ///< a double tap
};

/// The bot's idea of a restaurant: its machines as the tables describe them, and what taps and time do to them.
/// Only working machines are stations.
class Kitchen {
public:
    explicit Kitchen(const GameLevel& level);

    std::vector<Station> Stations;
    std::vector<Foods> Menu;
    float FullPatience = 0;

    Situation Observe() const;
    /// With nothing cooking and nobody there.
    Situation Empty() const;
    /// 0 for an id that is no food here.
    Foods FoodOf(int id) const;
    Foods FoodsOf(std::span<const int> ids) const;
    const std::vector<int>& CopiesOf(int machineId) const;

    /// False, with nothing changed, when the move does nothing.
    bool Play(Situation& now, Move move) const;
    void Wait(Situation& now, float seconds) const;
    /// Skips to the end of what a station is cooking, while nothing else moves.
    void EndPhase(Situation& now, int station) const;

private:
    friend class Rules;

    void AddStation(Machine& machine);
    Foods Learn(std::span<const int> ids);
    Spot Look(const Station& station) const;

    const GameLevel& mLevel;
    std::map<int, Foods> mFoods;
    std::map<int, std::vector<int>> mCopies;
    std::vector<Foods> mRecipes;  ///< also those that are only steps on the way to a dish
};

}  // namespace brisolet::drive::bot
