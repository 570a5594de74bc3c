#pragma once

#include "engine/scene/object.h"

namespace brisolet {

/// Gives each child a depth by where it stands, so that what is lower on the map covers what is behind it.
class DepthByHeight final : public Component {
private:
    void OnCreate() override;
};

}  // namespace brisolet
