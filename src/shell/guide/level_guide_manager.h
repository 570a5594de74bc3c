#pragma once

#include <optional>

#include "data/singleton.h"
#include "data/tables/guide_rows.h"

namespace brisolet {

/// Runs the hints shown in levels and on the map, one step at a time. Each guide runs once for a player.
class LevelGuideManager : public Singleton<LevelGuideManager> {
public:
    /// Starts the first guide that is due at the start of that level; false if there is none.
    bool CheckNewGuide(int levelId);
    /// Shows the step, in place of any other. It is copied, so a caller may aim it at a machine first.
    void StartGuide(LevelGuideBase step);
    /// Starts the guide at its first step, unless it is finished.
    void StartOnce(int id);
    /// The step that shows is done.
    void Process();
    void RequestGuideFinish(int id);
    void Skip();
    /// Forgets the step without finishing its guide, which can then start again.
    void Abandon() { mCurrentGuide.reset(); }

    bool GuideFinished(int id) const;
    bool IsGuideRunning() const { return mCurrentGuide.has_value(); }
    /// Null while no step shows.
    const LevelGuideBase* CurrentGuide() const { return mCurrentGuide ? &*mCurrentGuide : nullptr; }

private:
    std::optional<LevelGuideBase> mCurrentGuide;
};

}  // namespace brisolet
