#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

struct LiBaoPayBase;

/// The ways to more hearts, for a player who has none: diamonds, a video, the day's pack, the weekly card.
class BuyHeartWnd final : public BaseWindow {
public:
    /// The level that was to start, for the reports.
    void Bind(int level) { mLevelId = level; }

    void InitLiBao();
    void BindBuyDone();
    /// A video's reward.
    void AddOneHeart();
    void AddShareReward();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OfferVideo();

    void OnClickButtonConfirm();
    void OnClickButtonVedio();
    void OnClickButtonItem();
    void OnClickButtonShare();

    int mLevelId = 0;
    const LiBaoPayBase* mLiBaoPayBase = nullptr;
    Handle<ui::Label> mLabelDesc;
    Handle<Object> mButtonVedio;
    Handle<ui::Label> mLabelVedio;
    Handle<ui::Grid> mItemLiBaoGrid;
    Handle<Object> mItemControlLiBao;
    Handle<Object> mItemControlItem;  ///< a second template, which no offer uses
    Handle<Object> mHongXinGrid;      ///< the hearts that the refill gives
    Handle<Object> mButtonShare;
    Handle<Object> mItemConttrolShare;
    int mShareRewardBaseId = 87;  ///< the `RewardBase` row that a share earns
};

}  // namespace brisolet
