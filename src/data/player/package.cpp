/*
 * Adds, finds and takes stacks in the backpack. The searches run over Items through two helpers
 * and hand out pointers to the stacks themselves, so a caller changes them in place. Taking by
 * item only lowers the numbers and leaves empty stacks behind; RemoveItem is what erases one.
 */
#include "data/player/package.h"

#include <algorithm>

#include "data/tables/reward_rows.h"

namespace brisolet {
namespace {

std::vector<Item*> StacksWhere(Package& package, auto&& matches) {
    std::vector<Item*> stacks;
    for (auto& [id, item] : package.Items) {
        if (matches(item)) stacks.push_back(&item);
    }
    return stacks;
}

Item* FirstStackWhere(Package& package, auto&& matches) {
    for (auto& [id, item] : package.Items) {
        if (matches(item)) return &item;
    }
    return nullptr;
}

bool IsWorn(const Item& item) {
    return item.IsEquipment() && item.Attrib.PlayerEquiped();
}

}  // namespace

bool Item::IsEquipment() const {
    return ItemBase && ItemBase->MainType == EItemMain::EQUIPMENT;
}

bool Package::AddItemOverlap(int base, int count) {
    // A stack that has run out is found too, and is filled again instead of a second one being
    // started.
    if (Item* stack = FindItemWaitBase(base)) {
        stack->Num += count;
    } else {
        AddItem(base, count);
    }
    return true;
}

Item& Package::AddItem(int base, int count) {
    // A record whose `Key` lags behind its stacks must not lose one of them.
    do ++Key;
    while (Items.Find(Key));
    // With Key at 4 and stacks 5 and 6 present, Key has moved on to 7 by now.
    return Items[Key] = {.ID = Key, .Base = base, .Num = count, .Attrib = {.Level = 1}};
}

// Taking 7 from stacks of 3 and 5 empties the first and leaves 1 in the second. The answer is true
// even if there was too little, so a caller that needs the full number asks FindItemCountWaitBase
// first.
bool Package::RemoveItemWaitBase(int base, int count) {
    for (Item* stack : FindItemsWithBase(base)) {
        const int taken = std::min(stack->Num, count);
        stack->Num -= taken;
        count -= taken;
        if (count == 0) break;
    }
    return true;
}

// The id is the key of one stack, not an ItemBase id.
bool Package::RemoveItem(int id) {
    Items.Erase(id);
    return true;
}

int Package::FindItemCountWaitBase(int base) const {
    int count = 0;
    for (const auto& [id, item] : Items) {
        if (item.Base == base) count += item.Num;
    }
    return count;
}

Item* Package::FindItemWaitBase(int base) {
    return FirstStackWhere(*this, [=](const Item& item) { return item.Base == base; });
}

std::vector<Item*> Package::FindItemsWithBase(int base) {
    return StacksWhere(*this, [=](const Item& item) { return item.Base == base; });
}

std::vector<Item*> Package::GetAllItems() {
    return StacksWhere(*this, [](const Item&) { return true; });
}

Item* Package::FindEquipItemWaitBase(int base) {
    return FirstStackWhere(*this, [=](const Item& item) { return item.Base == base && item.IsEquipment(); });
}

Item* Package::FindEquipItemWaitSub(EItemSub sub) {
    return FirstStackWhere(*this, [=](const Item& item) { return IsWorn(item) && item.ItemBase->SubType == sub; });
}

std::vector<Item*> Package::FindEquipItems() {
    return StacksWhere(*this, IsWorn);
}

void Package::Init() {
    for (auto& [id, item] : Items) item.Init();
}

}  // namespace brisolet
