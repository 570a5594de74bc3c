#pragma once

#include <array>

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

struct RewardBase;
struct TaskDaily;

/// The reward of the daily task's current stage, and once that is done the button that takes it.
class TaskGotWnd final : public BaseWindow {
public:
    /// What follows a video that was watched to its end.
    static void OnVideoDone();
    /// The video's way of collecting: the reward twice.
    void AddVideoReward() { Collect(true); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void ShowButtons();
    /// Takes the reward and closes; with a video, it is paid twice.
    void Collect(bool doubled);
    void ConfirmAddReward(const RewardBase* reward);

    Handle<ui::Grid> mItemGrid;
    Handle<Object> mItemControl;
    std::array<Handle<Object>, 3> mSpriteTaskStar;  ///< one for each stage taken today
    Handle<ui::Label> mLabelTip;
    Handle<Object> mButtonConfirm;  ///< beside the video's button
    Handle<Object> mButtonVideo;
    Handle<Object> mButtonConfirm2;  ///< alone
    const RewardBase* mRewardBase = nullptr;
    /// The stage shown; null once it has been taken.
    const TaskDaily* mTaskDaily = nullptr;
};

}  // namespace brisolet
