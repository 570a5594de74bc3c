#pragma once

#include <string>

#include "desktop/launch/launch_options.h"

namespace brisolet {

/// Fills `Settings` from the file of defaults, the player's file and the overrides, in that order.
/// The defaults say which keys exist and of what type each is. Throws `StartupError`.
void LoadConfiguration(const std::string& defaultsFile, const LaunchOptions& options);

}  // namespace brisolet
