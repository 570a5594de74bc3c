#pragma once

#include <optional>
#include <vector>

#include "data/codec/containers.h"
#include "data/enums.h"

namespace brisolet {

struct EquipItem;
struct ItemBase;

struct ItemAttrib {
    int Equiped = 0;
    int Level = 0;

    bool PlayerEquiped() const { return Equiped == 1; }
};

/// One stack in the backpack. It stays there when it runs out.
struct Item {
    int ID = 0;    ///< its key in the backpack
    int Base = 0;  ///< its `ItemBase` id
    int Num = 0;
    ItemAttrib Attrib;
    const struct ItemBase* ItemBase = nullptr;  ///< not saved, and set by nothing

    bool IsEquipment() const;
    std::optional<EquipItem> ToEquipItem();
    /// Nothing to set up: a stack is whole as it is read. Answers true.
    bool Init() { return true; }
};

/// The backpack. Several stacks may hold the same item; "base" always means an `ItemBase` id.
/// Saving is up to the caller.
struct Package {
    RecordMap<Item> Items;
    int Key = 0;  ///< the last stack id given out

    /// Adds to the item's first stack, or starts one.
    bool AddItemOverlap(int base, int count);
    /// Always starts a stack.
    Item& AddItem(int base, int count);
    /// Takes from the first stacks first, and no more than there is.
    bool RemoveItemWaitBase(int base, int count);
    bool RemoveItem(int id);

    /// How many there are in all stacks together.
    int FindItemCountWaitBase(int base) const;
    bool ExistItemWaitBase(int base) { return FindItemWaitBase(base) != nullptr; }
    Item* FindItemWaitBase(int base);
    std::vector<Item*> FindItemsWithBase(int base);
    Item* FindItem(int id) { return Items.Find(id); }
    std::vector<Item*> GetAllItems();

    // These know equipment by `Item::ItemBase`.
    Item* FindEquipItemWaitBase(int base);
    Item* FindEquipItemWaitSub(EItemSub sub);
    /// Those that are equipped.
    std::vector<Item*> FindEquipItems();

    /// Sets up every stack; part of making a record the current one.
    void Init();
};

struct Packages {
    Package BackPack;

    void Init() { BackPack.Init(); }
};

}  // namespace brisolet
