#pragma once

#include <optional>

#include "engine/scene/scene.h"

namespace brisolet {

struct LevelSetup;

/// Changes scenes behind the loading screen.
class LoadingHelper {
public:
    /// The engine's part of the change in progress.
    static inline std::optional<SceneLoad> mAsync;

    /// Loads the scene of a `LevelSetup` row and gives it its driver. It is refused while a change is under way.
    static void LoadScene(int id);
    static void LoadChapterMap(int chapterId);
    static bool IsLoading() { return mLoading.IsRunning(); }
    /// Closes every window and shows the title, without a driver.
    static void ReturnToLogin();

private:
    static Routine Load(const LevelSetup* row);
    static Routine LoadLogin();

    static inline RoutineHandle mLoading;
};

}  // namespace brisolet
