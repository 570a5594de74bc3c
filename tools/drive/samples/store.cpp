#include "drive/window_sample.h"
#include "store/resources_wnd.h"
#include "store/reward_wnd.h"

namespace brisolet::drive {
namespace {

constexpr int kAnywhere = WindowSample::kAnyScene;

const WindowSample kSamples[] = {
    WindowSample::Of<ResourcesWnd>(),
    WindowSample::Of<RewardWnd>(
        kAnywhere, [](auto& window) { window.BindRewardBase({.Gold = 500, .Dimond = 20, .WuDiTime = 30}); }),
};

}  // namespace
}  // namespace brisolet::drive
