#pragma once

#include "data/tables/reward_rows.h"
#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

/// Offers gold for a video.
class FreeGoldWnd final : public BaseWindow {
public:
    /// Opens it, if a video is ready, today's turns aren't used up and no tutorial runs.
    static void Offer();
    /// What follows a video that was watched to its end.
    static void OnVideoDone();

    void BindRewardBase(RewardBase reward);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void AddVideoGold();
    void OnClickButtonCancel();

    RewardBase mRewardBase;
    Handle<ui::Grid> mItemGrid;
    Handle<Object> mItemControl;
    Handle<Object> mEffect;
    Handle<Object> mButtonCancel;
};

}  // namespace brisolet
