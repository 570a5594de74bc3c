#pragma once

#include "engine/scene/object.h"

namespace brisolet {

class UICenter final : public Component {
public:
    /// Scrolls the view around this object until the object is in its middle.
    void OnCenter() const;
};

}  // namespace brisolet
