#pragma once

#include <string_view>

#include "data/singleton.h"

namespace brisolet {

class Object;
struct NewGuideBase;

/// The new-player tutorial: which step of which guide is current. A step is shown, by `GuideWnd`, once its
/// window is open; until then it waits, and holds other guides back.
class GuideManager : public Singleton<GuideManager> {
public:
    /// The window framework calls this whenever a window is opened or shown again.
    void OnWindowOpen(Object& window, std::string_view name);
    /// Starts the first guide that is due on that window or, with none, on any open one.
    bool CheckNewGuide(Object* window);
    void StartGuide(Object& window);
    /// The current step is done.
    void Process();
    void RequestGuideFinish(int id);
    /// Records the current guide as finished.
    void Skip();

    static bool GuideFinished(int id);
    static bool QuestFinished(int id);
    bool IsGuideRunning() const { return mCurrentGuide != nullptr; }
    const NewGuideBase* CurrentGuide() const { return mCurrentGuide; }

private:
    const NewGuideBase* mCurrentGuide = nullptr;
};

}  // namespace brisolet
