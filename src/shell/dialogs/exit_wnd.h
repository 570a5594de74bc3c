#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

/// Asks whether to give the level up, and on yes returns to the map. The heart stays spent.
class ExitWnd final : public BaseWindow {
private:
    void OnCreate() override;
};

/// The same question in a level that counts towards an event. What yes means is up to the opener.
class Exit2Wnd final : public BaseWindow {
public:
    using OnClickConfirmHandler = Callback;

    /// The box doesn't close itself after it.
    OnClickConfirmHandler ConfirmHandler;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Handle<ui::Label> mLabelHuoDong;  ///< the event's count in this level
};

}  // namespace brisolet
