#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

struct HuoDongBase;

/// What the windows of a running event share: its name and its time left.
class EventWnd : public BaseWindow {
public:
    void Bind(int huoDongId);

protected:
    int mHuoDongId = 0;
    /// Null when the table has no such event.
    const HuoDongBase* mHuoDongBase = nullptr;

private:
    void OnFrame() final;

    Handle<ui::Label> mLabelName;
    Handle<ui::Label> mLabelTime;
};

}  // namespace brisolet
