#pragma once

#include "store/events/event_wnd.h"

namespace brisolet {

struct RewardBase;

/// An event's points on a bar, with a box at each milestone. A box that is reached pays when it is
/// tapped; one that isn't shows what it holds.
class EventProgressWnd : public EventWnd {
protected:
    /// `close` closes the window of the subclass.
    explicit EventProgressWnd(void (*close)()) : mClose(close) {}

    /// Whether a box stays ticked when the points have fallen below it again.
    bool mKeepsTicks = false;

private:
    void OnCreate() final;
    void OnFirstFrame() final { Init(); }
    void Init();
    void AddBox(size_t index);
    void OnClickButtonLiBao(Object& button);
    void ShowTip(const RewardBase& reward, const Object& button);

    void (*mClose)();
    Handle<ui::Label> mLabelButtonName;  ///< the layout's text stays
    Handle<ui::Label> mLabelContent;
    Handle<ui::ProgressBar> mSlider;
    Handle<ui::Label> mLabelSlider;
    Handle<ui::Sprite> mSpriteIcon;
    Handle<ui::Grid> mGridLiBao;
    Handle<Object> mSliderLiBao;
    Handle<Object> mSpriteTip;
    Handle<ui::Grid> mGridSpriteTip;
    Handle<Object> mItemControlTip;
    bool mTipOpen = false;
    Handle<Object> mEffect;
};

class HuoDongWnd final : public EventProgressWnd {
public:
    HuoDongWnd() : EventProgressWnd(Window<HuoDongWnd>::Close) { mKeepsTicks = true; }
};

class HuoDongChristmasWnd final : public EventProgressWnd {
public:
    HuoDongChristmasWnd() : EventProgressWnd(Window<HuoDongChristmasWnd>::Close) {}
};

class HuoDongNewYearWnd final : public EventProgressWnd {
public:
    HuoDongNewYearWnd() : EventProgressWnd(Window<HuoDongNewYearWnd>::Close) {}
};

}  // namespace brisolet
