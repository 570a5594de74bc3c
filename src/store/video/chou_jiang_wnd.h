#pragma once

#include <array>

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

/// The lucky wheel: ten prizes, and a spin for a video once in a while.
class ChouJiangWnd final : public BaseWindow {
public:
    /// The spin. The prize is granted and saved before the needle starts.
    void AddVideoReward();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnClickButtonVideo();

    Handle<Object> mButtonClose;
    std::array<Handle<Object>, 10> mItemControl;  ///< the slots, clockwise from the top
    /// Where the needle ends for each slot, in degrees.
    static constexpr std::array<int, 10> rotateZ{0, -36, -72, -108, -144, -180, -216, -252, -288, -324};
    Handle<Object> mButtonVideo;
    Handle<Object> mGameObjectZhen;
    Handle<ui::Label> mLabelTime;
};

}  // namespace brisolet
