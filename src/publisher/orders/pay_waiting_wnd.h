#pragma once

#include "engine/core/date_time.h"
#include "shell/window/window.h"

namespace brisolet {

/// Covers the screen while an answer is awaited. Its time-out closes it and changes no order.
class PayWaitingWnd final : public BaseWindow {
public:
    /// Seconds since it opened; with 0 it stays until it is closed.
    void BindTimeOutS(int time) { mTimeOutS = time; }

private:
    void OnCreate() override { mStartWaitTime = Now(); }
    void OnFrame() override {
        if (mTimeOutS > 0 && Now() - mStartWaitTime > mTimeOutS * kTicksPerSecond) Window<PayWaitingWnd>::Close();
    }

    Ticks mStartWaitTime = 0;
    int mTimeOutS = 0;
};

}  // namespace brisolet
