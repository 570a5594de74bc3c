#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

struct AchievementProgress;
struct TaskAchievement;

/// The list of achievements, with those that can be claimed at the top.
class AchievementWnd final : public BaseWindow {
public:
    void OnWindowReopen() override;

private:
    void OnCreate() override;
    void OnFirstFrame() override { Init(); }
    void Init();
    void AddRow(const AchievementProgress& progress);
    void OnClickButtonGot(Object& button);

    Handle<ui::Grid> mGrid;
    Handle<Object> mItemControl;
};

/// Tells of a tier that has been reached, and leads to the list.
class AchievementFinishWnd final : public BaseWindow {
public:
    void Bind(const TaskAchievement& tier);

private:
    void OnCreate() override;

    const TaskAchievement* mTaskAchievement = nullptr;  ///< the tier announced
};

}  // namespace brisolet
