/*
 * Carries a window through opening, reopening and closing, along with the resource bar and the
 * closing mask it may own.
 */
#include "shell/window/base_window.h"

#include "shell/window/window_root.h"
#include "ui/layout/panel.h"
#include "ui/objects.h"
#include "ui/tweens.h"

namespace brisolet {

void BaseWindow::OnWindowReopen() {
    if (!IsDestroyed()) GetObject().SetActive(true);
}

void BaseWindow::OnWindowOpen() {
    constexpr int kBarDepthAboveWindow = 3;
    if (!HasResourcesWnd()) return;
    mResourcesWnd = ui::AddChild(GetObject(), "ResourcesWnd");
    if (!mResourcesWnd) return Log::Error("BaseWindow: 找不到预设体[ResourcesWnd]");
    // Depth is relative to the window's own panel: a window at 10 puts its bar at 13.
    mResourcesWnd->GetOrAdd<ui::Panel>().SetDepth(GetObject().GetOrAdd<ui::Panel>().Depth() + kBarDepthAboveWindow);
    OnWindowResources();
}

void BaseWindow::OnWindowClose() {
    // With no tween to play back, the window goes at once and needs no mask. Otherwise the mask
    // stays until the reversed tweens end.
    if (!Get<ui::WidgetTween>()) return GetObject().Destroy();
    mMarkWnd = ui::AddChild(*WindowRoot::Instance->UI, WindowRoot::kMaskName);
    ui::ReverseTweens(GetObject(), {this, [this] {
                                        OnWindowMarkClose();
                                        GetObject().Destroy();
                                    }});
}

void BaseWindow::OnWindowMarkClose() {
    // Emptying the handle first makes a second call harmless.
    if (const auto mask = std::exchange(mMarkWnd, {})) mask->Destroy();
}

void BaseWindow::ShowChild(std::string_view path, bool shown) const {
    At(GetObject(), path)->SetActive(shown);
}

}  // namespace brisolet
