/*
 * Joins a backpack stack to its item and equipment rows; it holds pointers only, so the stack has
 * to outlive the `EquipItem`.
 */
#include "data/vestigial/equip_item.h"

#include "data/tables.h"
#include "engine/core/log.h"

namespace brisolet {

EquipItem::EquipItem(struct Item& stack)
    : Item(&stack), ItemBase(stack.ItemBase), EquipAttrib(EquipAttribManager::Instance().GetItem(stack.Base)) {
    if (!EquipAttrib) Log::Error("EquipItem: 找不到表格数据EquipAttribManager ID[{0}]", stack.Base);
}

std::optional<EquipItem> Item::ToEquipItem() {
    return IsEquipment() ? std::optional(EquipItem(*this)) : std::nullopt;
}

}  // namespace brisolet
