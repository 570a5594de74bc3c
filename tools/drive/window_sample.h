#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "drive/session.h"
#include "shell/window/window.h"

namespace brisolet::drive {

/// How the `open` command shows a window:
///
///     const WindowSample kShop = WindowSample::Of<ShopWnd>(EFixedSceneID::MAIN, [](auto& shop) { shop.Bind(GEM); });
class WindowSample {
public:
    /// For a window that can appear anywhere.
    static constexpr int kAnyScene = 0;

    /// `scene` is a `LevelSetup` id, which is loaded first unless it is the current scene.
    WindowSample(std::string_view name, int scene, std::function<void(Session&)> open);

    template <class T>
    static WindowSample Of(
        int scene = kAnyScene, std::function<void(T&)> bind = [](T&) {}) {
        return {Window<T>::ClassName(), scene, [bind](Session&) { bind(*Window<T>::Open()); }};
    }
    /// For a scene's own HUD, which its driver opens and fills.
    template <class T>
    static WindowSample PartOfScene(int scene) {
        return {Window<T>::ClassName(), scene, [](Session&) { Window<T>::Show(); }};
    }

    /// By class name.
    static const std::map<std::string_view, WindowSample>& All();

    int Scene;
    std::function<void(Session&)> Open;
};

/// Runs until the start-up is over, if it isn't yet.
void FinishStartUp(Session& session);
/// The `load` command.
void LoadScene(Session& session, int id);

}  // namespace brisolet::drive
