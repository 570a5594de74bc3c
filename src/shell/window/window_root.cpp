/*
 * Publishes the lasting UI root and finds its two layers by name.
 */
#include "shell/window/window_root.h"

namespace brisolet {

REGISTER_COMPONENT(WindowRoot);

void WindowRoot::OnCreate() {
    Instance = this;
    UI = Find("UI");
    HUD = Find("HUD");
    GetObject().KeepAcrossScenes();
}

}  // namespace brisolet
