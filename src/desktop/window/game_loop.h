#pragma once

#include "desktop/launch/launch_options.h"

namespace brisolet {

/// Opens the window and runs the game until it quits, the window is closed or the process is told to end.
/// Returns the exit status.
int PlayInWindow(const LaunchOptions& options);

}  // namespace brisolet
