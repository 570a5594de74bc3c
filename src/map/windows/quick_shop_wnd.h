#pragma once

#include "shell/window/window.h"

namespace brisolet {

/// A shop with empty shelves. The game doesn't open it at present.
class QuickShopWnd final : public BaseWindow {
private:
    void OnCreate() override;
};

}  // namespace brisolet
