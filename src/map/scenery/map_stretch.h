#pragma once

#include "engine/scene/object.h"

namespace brisolet {

/// Scenery that lies between `from` and `to` along its own x axis. Its children are hidden while all of that is off
/// the screen, so a long map costs no more than a short one.
class MapStretch final : public Component {
public:
    static void Describe(Schema& schema);

private:
    void OnLayout() override;

    float mFrom = 0;
    float mTo = 0;
    bool mShown = true;
};

}  // namespace brisolet
