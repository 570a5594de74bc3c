#pragma once

#include "shell/window/window.h"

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
};

}  // namespace brisolet
