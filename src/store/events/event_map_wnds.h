#pragma once

#include "store/events/event_wnd.h"

// The windows of an event that has a map of its own.
namespace brisolet {

struct ChapterBase;

/// The way in. It downloads the map first, if need be.
class HuoDongOpenWnd final : public EventWnd {
    void OnCreate() override;
    void OnClickButtonConfirm();
    static void BeginDownload(const ChapterBase& chapter);
};

/// Greets the player on the event's map with what finishing it pays.
class HuoDongTipWnd final : public BaseWindow {
    void OnCreate() override;
    void OnFirstFrame() override;
};

/// Asks before an event level is given up, which sets the whole run of levels back.
class ExitHuoDongWnd final : public BaseWindow {
    void OnCreate() override;
};

}  // namespace brisolet
