#pragma once

#include "shell/window/window.h"

namespace brisolet {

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
};

}  // namespace brisolet
