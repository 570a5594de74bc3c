#pragma once

#include "engine/scene/object.h"

namespace brisolet {

/// A place on a model where a piece of equipment is shown.
class EquipSlot final : public Component {
public:
    static void Describe(Schema& schema);

    Handle<Object> EquipObject;
};

}  // namespace brisolet
