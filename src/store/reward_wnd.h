#pragma once

#include <string_view>

#include "data/tables/reward_rows.h"
#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {
namespace ui {
class SoundPlayer;
}

/// Shows a reward that its opener has granted and saved. It grants nothing itself but the extra copies
/// that a video earns.
class RewardWnd final : public BaseWindow {
public:
    // The double types: how many extra copies are offered for a video.
    static constexpr int kPlain = 0;
    static constexpr int kDouble = 1;
    static constexpr int kTriple = 2;

    /// Runs once, after the confirm button has closed the window; never after the cancel button.
    Callback ConfirmHandler;

    /// Grants the reward, saves, shows it and refreshes the resource bar. A null reward only saves.
    static void Grant(const RewardBase* reward);
    /// The same, unless `UserAttrib::ShareGot` holds the share already.
    static void GrantForShare(int shareId, const RewardBase* reward);

    /// Fills the grid with named cells, larger the fewer they are.
    static void ShowCells(const RewardBase& reward, ui::Grid& grid, const Object& cellTemplate);
    /// Hides the button that turns a video offer down, and lets it grow back after a moment.
    static void ShowCancelLater(Object& button);

    /// The reward is copied. An event's remark is shown as it stands.
    void BindRewardBase(const RewardBase& reward, int doubleType = kPlain, std::string_view huodongRemark = {});
    void AddVideoReward();

private:
    void OnCreate() override;
    void OfferVideo();
    void Dismiss();

    void OnClickButtonConfirm();
    void OnClickButtonVideo();

    RewardBase mRewardBase;
    Handle<ui::Grid> mItemGrid;
    Handle<Object> mItemControl;
    Handle<Object> mEffect;
    Handle<Object> mButtonCancel;
    Handle<Object> mButtonVideo;
    Handle<Object> mButtonConfirm;
    Handle<ui::Label> mButtonVideoLabel;
    Handle<ui::Label> mLabelHuoDongTitle;
    Handle<ui::SoundPlayer> mSound;  ///< played when a video's copies are added
    bool isVideoDouble = false;      ///< the video's copies have been granted
    int mDoubleType = kPlain;
};

}  // namespace brisolet
