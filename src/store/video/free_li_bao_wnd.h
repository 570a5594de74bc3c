#pragma once

#include <array>

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

struct RewardBase;

/// A pack of up to three things for one video.
class FreeLiBaoWnd final : public BaseWindow {
public:
    /// What follows a video that was watched to its end.
    static void OnVideoDone();

    void Bind(int rewardId);

private:
    void OnCreate() override;
    void AddVideoReward();

    const RewardBase* mRewardBase = nullptr;
    Handle<ui::Grid> mItemGrid;
    Handle<Object> mEffect;
    std::array<Handle<Object>, 3> mItemControl;  ///< the cells, filled in order
};

}  // namespace brisolet
