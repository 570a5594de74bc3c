#pragma once

#include <functional>

#include "drive/session.h"

namespace brisolet {

inline constexpr int kBusyLevel = 10102;

/// To be called before each frame: it keeps a scene as busy as it was staged.
using FrameAction = std::function<void()>;

/// The process's one game, not yet started, on an empty home folder and logging errors only.
drive::Session& OpenQuietSession();

/// Starts the game and stages the first restaurant with every upgrade: four customers with three dishes each,
/// every plate and glass full and every cooker at work.
FrameAction StageBusyLevel(drive::Session& session);
/// Starts the game and stages the finished town, scrolling from end to end at the speed of a brisk drag.
FrameAction StageFullMap(drive::Session& session);

}  // namespace brisolet
