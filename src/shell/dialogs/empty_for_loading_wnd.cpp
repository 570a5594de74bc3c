/*
 * Puts the touch-blocking window behind GlobalScript's loading calls; a routine begun on its first
 * frame closes it after five game seconds if ShowLoadingEnd has not.
 */
#include "shell/dialogs/empty_for_loading_wnd.h"

#include "data/global_script.h"

namespace brisolet {

Routine EmptyForLoadingWnd::CloseLater() {
    constexpr float kLongestWait = 5;
    co_await GameSeconds(kLongestWait);
    Window<EmptyForLoadingWnd>::Close();
}

void GlobalScript::ShowLoadingStart() {
    Window<EmptyForLoadingWnd>::Open();
}

void GlobalScript::ShowLoadingEnd() {
    Window<EmptyForLoadingWnd>::Close();
}

}  // namespace brisolet
