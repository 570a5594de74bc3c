#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

struct ItemBase;

/// Stops game time, and lets the player put boosters in force or leave the level.
class FightPauseWnd final : public BaseWindow {
public:
    /// Builds the booster rows anew.
    void Init();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { Init(); }
    void OnClickToggleItem(Object& sender);
    void OnClickButtonContinue();
    void OnClickButtonQuit();
    void AddRow(const ItemBase& item, bool inForce);
    bool IsTicked(int itemId) const;

    Handle<ui::Grid> mGridItem;
    Handle<Object> mItemControl;
};

}  // namespace brisolet
