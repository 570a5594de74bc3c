#pragma once

#include <array>

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

struct ChannelUrlBase;
struct DailyBase;

/// The week of sign-in gifts. Today's card is the button that takes its gift.
class DailyWnd final : public BaseWindow {
    void OnCreate() override;
    void OnFirstFrame() override { Init(); }
    void Init();
    void ShowTip();
    static void ShowDay(Object& card, const DailyBase& day);
    void OnClickButtonGet(Object& card);

    std::array<Handle<Object>, 7> mItemControl;  ///< the cards of the week's days
    Handle<ui::Label> mLabelTip;
    Handle<Object> mEffect;
    /// A channel's event doubles today's gift.
    bool mDoubleHuoDong = false;
    const ChannelUrlBase* mChannelUrlBase = nullptr;
};

}  // namespace brisolet
