/*
 * Makes a record that was just read ready for use: it walks all listed fields, clamps the numbers,
 * and then sets up the packages and the live balances.
 */
#include "data/player/player_data.h"

#include <algorithm>
#include <cmath>

#include "data/player/player_fields.h"
#include "data/player_data_helper.h"

namespace brisolet {
namespace {

/// Brings every number of a record within bounds that no play reaches, and that leave the rules room to add to it.
template <class Value>
void KeepInBounds(Value& value) {
    if constexpr (std::is_same_v<Value, int>) {
        value = std::clamp(value, -PlayerDataHelper::kMaxBalance, PlayerDataHelper::kMaxBalance);
    } else if constexpr (std::is_same_v<Value, Ticks>) {
        value = std::clamp<Ticks>(value, 0, kMaxDateTicks);
    } else if constexpr (std::is_same_v<Value, float>) {
        // NaN needs its own test, because every comparison with it is false and clamp would let it
        // through.
        value = std::isnan(value) ? 0 : std::clamp(value, 0.0f, float(PlayerDataHelper::kMaxBalance));
    } else if constexpr (HasFields<Value>) {
        Fields<Value>::Visit(value, [](int, std::string_view, auto& member) { KeepInBounds(member); });
    } else if constexpr (requires { value.second; }) {
        // An entry of a map: only the value is clamped, the key stays as read.
        KeepInBounds(value.second);
    } else if constexpr (requires { value.begin(); }) {
        for (auto& entry : value) KeepInBounds(entry);
    }
}

}  // namespace

void PlayerData::Init() {
    // Goes first, so that the balances are filled from clamped numbers.
    KeepInBounds(*this);
    Packages.Init();
    PlayerDataHelper::Init();
}

// Chapter 3 in a list of one entry makes it three long and gives the last. The chapter must be at
// least 1, and the reference holds only until the list grows again.
int& ChapterEntry(std::vector<int>& list, int chapter) {
    if (std::ssize(list) < chapter) list.resize(chapter);
    return list[chapter - 1];
}

}  // namespace brisolet
