#pragma once

#include "data/player/package.h"
#include "data/tables/vestigial_rows.h"

namespace brisolet {

/// A stack of the backpack, seen as equipment.
struct EquipItem {
    explicit EquipItem(struct Item& stack);

    struct Item* Item;
    const struct ItemBase* ItemBase;
    const struct EquipAttrib* EquipAttrib;  ///< null, and logged, when the table lacks it
};

}  // namespace brisolet
