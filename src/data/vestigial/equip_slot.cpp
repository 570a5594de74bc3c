/*
 * Registers the component and describes `EquipObject` as a link in its schema.
 */
#include "data/vestigial/equip_slot.h"

namespace brisolet {

void EquipSlot::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Link("EquipObject", &EquipSlot::EquipObject);
}

REGISTER_COMPONENT(EquipSlot);

}  // namespace brisolet
