#pragma once

#include <array>

#include "store/events/event_wnd.h"

// The windows of an event that has a map of its own.
namespace brisolet {

struct ChapterBase;
struct HuoDongBase;

/// The way in. It downloads the map first, if need be.
class HuoDongOpenWnd final : public EventWnd {
    void OnCreate() override;
    void OnClickButtonConfirm();
    static void BeginDownload(const ChapterBase& chapter);

    Handle<ui::Label> mLabelPrice;  ///< keeps the layout's text
    Handle<ui::Sprite> mTextureRen;
};

/// Greets the player on the event's map with what finishing it pays.
class HuoDongTipWnd final : public BaseWindow {
    void OnCreate() override;
    void OnFirstFrame() override;

    Handle<ui::Label> mLabelTitle;
    Handle<ui::Label> mLabelContent;
    std::array<Handle<Object>, 3> mItemControl;  ///< the reward's cells, filled in order
    const HuoDongBase* mHuoDongBase = nullptr;
};

/// Asks before an event level is given up, which sets the whole run of levels back.
class ExitHuoDongWnd final : public BaseWindow {
    void OnCreate() override;
};

}  // namespace brisolet
