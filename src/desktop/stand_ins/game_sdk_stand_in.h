#pragma once

#include "desktop/stand_ins/stand_in_object.h"

namespace brisolet {

/// Hands the game a callback of the game SDK now. False when nothing in the scene takes it.
bool DeliverSdkCallback(const std::string& json);

/// The activity with the publisher's game SDK, answering as the settings "sdk.*" say. It charges nothing.
class GameSdkStandIn final : public StandInObject {
public:
    GameSdkStandIn();
};

}  // namespace brisolet
