#pragma once

#include "shell/window/window.h"

namespace brisolet {

class FoodInfo;
struct RegionUpgradeBase;

/// The upgrade scene's HUD: a marker over each machine, and the way back to the map.
class InGameUpgradeWnd final : public BaseWindow {
public:
    void CleanFoodInfoPos();
    /// `level` is below 0 for a machine that is still locked.
    void InitFoodInfoPos(const FoodInfo& food, int level);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    static void ShowPrice(const Object& button, const RegionUpgradeBase& step);

    Handle<Object> mItemFather;
    Handle<Object> mItemControl;
    Handle<Object> mButtonPass;
};

}  // namespace brisolet
