#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

struct LiBaoPayBase;

/// Buys a machine's next level with the gold at hand, and diamonds for the rest.
class ExchangeGoldWnd final : public BaseWindow {
public:
    void Bind(int foodId) { mFoodId = foodId; }
    void OnWindowReopen() override;

private:
    void OnCreate() override;
    void OnFirstFrame() override { Init(); }
    void Init();
    void OnClickButtonUpgrade();

    int mFoodId = 0;
    Handle<ui::Table> mTableLeft;
    Handle<ui::Table> mTableRight;
    Handle<ui::Sprite> mSpriteIconLeft;
    Handle<ui::Label> mLabelLeft;                 ///< the gold that goes
    Handle<ui::Label> mLabelRight;                ///< the diamonds that make up the rest
    const LiBaoPayBase* mLiBaoPayBase = nullptr;  ///< no gift pack is offered here
    Handle<ui::Grid> mItemLiBaoGrid;              ///< holds the way to the weekly card
    Handle<Object> mItemControlLiBao;
    Handle<Object> mItemControlItem;
};

}  // namespace brisolet
