#pragma once

#include "shell/window/window.h"

namespace brisolet {

/// Takes all touches while something loads, for five seconds at most.
class EmptyForLoadingWnd final : public BaseWindow {
    void OnFirstFrame() override { StartRoutine(CloseLater()); }
    Routine CloseLater();
};

}  // namespace brisolet
