/*
 * Registers samples of the store's windows, so that each can be opened by its class name, with
 * fixed data to bind where its class needs some.
 */
#include "drive/window_sample.h"
#include "store/resources_wnd.h"
#include "store/reward_code_wnd.h"
#include "store/reward_wnd.h"
#include "store/shop/buy_heart_wnd.h"
#include "store/shop/li_bao_wnd.h"
#include "store/shop/shop_wnd.h"
#include "store/shop/vip_wnd.h"

namespace brisolet::drive {
namespace {

constexpr int kAnywhere = WindowSample::kAnyScene;
constexpr int kWeekendPack = 107;
constexpr int kFirstLevel = 10010;

// The table is not read here: a WindowSample enters itself by name into a shared map when it is
// constructed, so building the array is the registration.
const WindowSample kSamples[] = {
    WindowSample::Of<ResourcesWnd>(),
    WindowSample::Of<ShopWnd>(kAnywhere, [](auto& shop) { shop.Bind(EShopWnd::GEM); }),
    WindowSample::Of<LiBaoWnd>(kAnywhere, [](auto& window) { window.Bind(kWeekendPack); }),
    WindowSample::Of<VipWnd>(),
    WindowSample::Of<BuyHeartWnd>(kAnywhere, [](auto& window) { window.Bind(kFirstLevel); }),
    WindowSample::Of<RewardCodeWnd>(),
    WindowSample::Of<RewardWnd>(
        kAnywhere, [](auto& window) { window.BindRewardBase({.Gold = 500, .Dimond = 20, .WuDiTime = 30}); }),
};

}  // namespace
}  // namespace brisolet::drive
