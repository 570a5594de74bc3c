#pragma once

#include "shell/window/window.h"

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

    /// The channel's event that doubles today's gift, if one does.
    const ChannelUrlBase* mChannelUrlBase = nullptr;
};

}  // namespace brisolet
