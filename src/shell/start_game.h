#pragma once

namespace brisolet {

/// The host calls this once, with its ports in place and before the first frame.
void StartGame();

}  // namespace brisolet
