#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

struct NewGuideBase;

/// One step of the new-player tutorial: it dims the screen, lifts a copy of one control over that, and
/// points at it.
class GuideWnd final : public BaseWindow {
public:
    /// Shows `GuideManager`'s current step on that window.
    void Bind(Object& window);

private:
    enum class EDoneType { Action, ControlGone, WindowGone };

    void OnCreate() override;
    void OnFirstFrame() override { mStarted = true; }
    void OnLateFrame() override;
    void OnDestroy() override { ProcessClosed(); }

    Routine RunStep();
    /// Answers the control's box in this window's space.
    Rect LiftControl();
    void PointAt(const Rect& box);
    void Abandon(std::string_view reason);

    void OnClick();
    void OnPress(bool pressed);
    void OnSkipClicked();
    void OnAction();
    void Complete();
    void ResumeTime();
    void ProcessClosed();

    const NewGuideBase* mCurrentGuide = nullptr;
    Handle<Object> mWindow;
    Handle<Object> mControl;
    Handle<Object> mCloneControl;
    /// The copy's button, whose handlers are the real control's and which passes them no touch itself.
    Handle<ui::Button> mCloneButtonMessage;
    /// The overseas build's picture in the tip of each arrow shape.
    Handle<Object> mTextureGlobal;
    Handle<Object> mTextureGlobal1;
    Handle<Object> mTextureGlobal2;
    Handle<Object> mTextureGlobal3;
    bool mStarted = false;
    bool mBegined = false;
    bool mDone = false;
    bool mPaused = false;
};

}  // namespace brisolet
