/*
 * Closes on its close button and leaves the gem button without effect.
 */
#include "map/windows/quick_shop_wnd.h"

namespace brisolet {

void QuickShopWnd::OnCreate() {
    On("OnClickButtonGem", [](const Message&) {});
    On("OnClickButtonClose", [](const Message&) { Window<QuickShopWnd>::Close(); });
}

}  // namespace brisolet
