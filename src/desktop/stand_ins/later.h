#pragma once

#include <functional>

namespace brisolet {

/// How many frames a stand-in takes to answer, so that the game meets the gap that a real service leaves.
inline constexpr int kAnswerFrames = 3;

/// Runs the call that many frames from now, whatever the scene and the time scale do.
void Later(std::function<void()> call, int frames = kAnswerFrames);

}  // namespace brisolet
