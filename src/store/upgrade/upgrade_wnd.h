#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

struct RegionMachineBase;
struct RegionUpgradeBase;

/// What a machine's next level changes, and the button that buys it.
class UpgradeWnd final : public BaseWindow {
public:
    void Bind(int foodId) { mFoodId = foodId; }
    /// Buys the level or, with too little gold, hands over to the exchange.
    void AddFoodLv(bool free);
    void OnWindowReopen() override;

private:
    enum class EChange { Time, Portions, SalePrice };

    void OnCreate() override;
    void OnFirstFrame() override { Init(); }
    void Init();
    void ShowLock(const RegionMachineBase& machine);
    void ShowChanges(const RegionMachineBase& machine, const RegionUpgradeBase& now);
    void ShowPrice(const RegionUpgradeBase& now);
    void CreateItemControl(EChange type, float left, float right, bool maxLv);
    void OnClickButtonUpgrade();

    int mFoodId = 0;
    Handle<Object> mUnlock;
    Handle<Object> mLock;
    Handle<ui::Grid> mGrid;
    Handle<Object> mItemControl;
    Handle<ui::Sprite> mSpriteIcon;
    Handle<ui::Label> mLabelPrice;
    Handle<ui::Label> mLabelName;
    Handle<ui::Label> mLabelLock;
    Handle<Object> mButtonUpgrade;
    Handle<Object> mButtonVideo;
    Handle<Object> mButtonUpgradeBackgroud;   ///< the price in gold alone
    Handle<Object> mButtonUpgradeBackgroud2;  ///< the price in gold and diamonds
};

}  // namespace brisolet
