#pragma once

#include <any>

#include "engine/scene/object.h"

namespace brisolet {

/// Carries a table row, or anything else, on a UI object.
class UserData final : public Component {
public:
    std::any Data;
};

}  // namespace brisolet
