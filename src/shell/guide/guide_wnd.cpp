/*
 * Shows one tutorial step over the window it belongs to. `Bind` takes the manager's current step
 * and starts a routine that waits out the delay, finds the control, lifts a copy of it onto the
 * overlay and places the arrow. Touches on the copy are forwarded to the overlay, which decides
 * whether they complete the step and, if the copy has a button, clicks the real one. Completing,
 * skipping and closing all lead to the manager, and `mDone` keeps a step from being reported
 * twice.
 */
#include "shell/guide/guide_wnd.h"

#include "data/consts.h"
#include "data/tables.h"
#include "engine/core/time.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/screen.h"
#include "engine/engine.h"
#include "shell/guide/guide_manager.h"
#include "ui/controls/event_forwarder.h"
#include "ui/controls/toggle.h"
#include "ui/label.h"
#include "ui/objects.h"
#include "ui/tweens.h"

namespace brisolet {
namespace {

constexpr int kArrowShapes = 4;
constexpr Vec2 kSizeOfEmptyControl{100};

bool IsOnScreen(const Object& space, const Rect& box) {
    const Rect onScreen = DrawList::ScreenBounds(space, box);
    const Rect screen = Screen::Bounds();
    // A control may stick out of the screen, as long as its centre or one of these two opposite
    // corners is on it.
    return screen.Contains(onScreen.Center()) || screen.Contains(onScreen.Min) || screen.Contains(onScreen.Max);
}

/// The copy looks and dips like the control, but only passes its touches on. Answers its button.
ui::Button* MakeForwarding(Object& copy, Object& receiver) {
    auto* button = copy.Get<ui::Button>();
    if (button) {
        // The handler names came along with the copy. They are blanked so that a touch acts
        // through the overlay, which clicks the real control itself.
        button->ClickHandler = button->PressHandler = button->ReleaseHandler = "";
        button->SetInteractable(true);
        button->SetEnabled(!copy.Get<ui::Toggle>());
    }
    copy.GetOrAdd<ui::EventForwarder>().Target = receiver;
    return button;
}

}  // namespace

void GuideWnd::OnCreate() {
    On("OnClick", &GuideWnd::OnClick);
    On("OnPress", &GuideWnd::OnPress);
    On("OnDrag", [this] {
        if (mCurrentGuide->Operation == "OnDrag") OnAction();
    });
    On("OnSkipClicked", &GuideWnd::OnSkipClicked);
    On("OnClose", &GuideWnd::ProcessClosed);
}

void GuideWnd::Bind(Object& window) {
    mWindow = window;
    mCurrentGuide = GuideManager::Instance().CurrentGuide();
    if (!mCurrentGuide) return Window<GuideWnd>::Close();
    for (const char* path : {"Arrow", "ButtonSkip", "Frame/Ground"}) ShowChild(path, false);
    Handle<Object>* pictures[kArrowShapes] = {&mTextureGlobal, &mTextureGlobal1, &mTextureGlobal2, &mTextureGlobal3};
    for (int shape = 0; shape < kArrowShapes; ++shape) {
        *pictures[shape] = Find(fmt::format("Arrow/Arrow{}/SpriteTip/Background/TextureGlobal", shape));
        (*pictures[shape])->SetActive(Consts::GLOBAL_VERSION > 0);
    }
    StartRoutine(RunStep());
}

Routine GuideWnd::RunStep() {
    const NewGuideBase& step = *mCurrentGuide;
    co_await NextFrame();
    if (step.Control.empty()) co_return Window<GuideWnd>::Close();
    if (mWindow && !step.SendMessage.empty()) mWindow->SendMessage(step.SendMessage, {.Argument = &step});
    // `Delay` is in milliseconds of real time, so it is scaled to game time: 500 at a time scale
    // of 2 waits 1 game second, which is half a real one.
    co_await GameSeconds(static_cast<float>(step.Delay) / 1000 * Time::Scale());
    mPaused = step.Pause != 0;
    if (mPaused) Time::SetScale(0);

    // Looked up only after the message and the delay, since the window's contents may change until
    // then.
    mControl = mWindow ? mWindow->Find(step.Control) : nullptr;
    if (!mControl || !mControl->IsActive()) co_return Abandon("Can not find control in guide");
    // Lets `OnLateFrame` take an empty `mControl` as the end of the step; before this point it is
    // empty because nothing has been found yet.
    mBegined = true;
    const Rect box = LiftControl();
    if (!IsOnScreen(GetObject(), box)) co_return Abandon("The control is outside screen");
    mCloneButtonMessage = MakeForwarding(*mCloneControl, GetObject());
    PointAt(box);

    ShowChild("ButtonSkip", step.NoSkip == 0);
    ShowChild("Frame/Ground", step.HideBG == 0);
    if (step.KeepTime > 0) GetObject().DestroyAfter(static_cast<float>(step.KeepTime) / 1000);
}

Rect GuideWnd::LiftControl() {
    mCloneControl = mControl->Clone(mControl->Parent());
    // The copy is made under the control's own parent and moved afterwards, so that it stays where
    // the control is on the screen.
    mCloneControl->SetParentInPlace(&GetObject());
    mCloneControl->SetName("Control");
    const Rect fallback = Rect::Around(mCloneControl->LocalPosition(), kSizeOfEmptyControl);
    return ui::RelativeBounds(GetObject(), *mControl).value_or(fallback);
}

void GuideWnd::PointAt(const Rect& box) {
    const auto arrows = At(GetObject(), "Arrow");
    // An `Arrow` outside the range is clamped: 7 shows shape 3, and -2 shows shape 0.
    const auto shape = At(*arrows, fmt::format("Arrow{}", std::clamp(mCurrentGuide->Arrow, 0, kArrowShapes - 1)));
    for (Object* other : arrows->Children()) {
        if (other != shape.Get()) other->Destroy();
    }

    Vec2 place = box.Center();
    if (mCurrentGuide->NoMove == 0) {
        const Vec2 side = shape->LocalPosition();
        // The shape's own offset tells which edge to point at. At (10, -80) the y axis is the
        // longer and is negative, so the arrow goes to the box's minimum y and stays centred in x.
        const int axis = std::abs(side.x) > std::abs(side.y) ? 0 : 1;
        place[axis] = side[axis] > 0 ? box.Max[axis] : box.Min[axis];
    }
    arrows->SetLocalPosition({place, 0});
    arrows->SetActive(true);
    shape->SetActive(true);
    Handle(shape->GetInChildren<ui::Label>())->SetLocalized(mCurrentGuide->Text);
}

void GuideWnd::Abandon(std::string_view reason) {
    Log::Error("{}: id={} step={} control={}", reason, mCurrentGuide->ID, mCurrentGuide->Step, mCurrentGuide->Control);
    // Skipping records the whole guide as finished; a step left current would hold back the other
    // guides.
    OnSkipClicked();
}

void GuideWnd::OnClick() {
    if (mControl) {
        // The touch landed on the copy, so the real control's toggle and tween have to be set off
        // by hand.
        if (auto* toggle = mControl->Get<ui::Toggle>(); toggle && toggle->IsEnabled()) toggle->Flip();
        if (auto* player = mControl->Get<ui::TweenPlayer>(); player && player->IsEnabled()) player->Play();
    }
    if (mCurrentGuide->Operation.empty() || mCurrentGuide->Operation == "OnClick") OnAction();
}

void GuideWnd::OnPress(bool pressed) {
    ResumeTime();
    if (mCurrentGuide->Operation == (pressed ? "OnPress" : "OnRelease")) OnAction();
}

// The next step is current before the real control acts, so that it is ready for the window which that opens.
// The copy goes with the overlay, so whether it had a button is asked before the step completes.
void GuideWnd::OnAction() {
    const bool passesClickOn = mCloneButtonMessage && mControl;
    if (EDoneType{mCurrentGuide->DoneType} == EDoneType::Action && !mDone) Complete();
    // Completing the step may have destroyed the control, so its handle is tested again.
    if (!passesClickOn || !mControl) return;
    if (auto* button = mControl->Get<ui::Button>()) button->SendClick();
}

void GuideWnd::OnLateFrame() {
    if (!mBegined || mDone) return;
    const EDoneType doneType{mCurrentGuide->DoneType};
    if ((doneType == EDoneType::ControlGone && !mControl) || (doneType == EDoneType::WindowGone && !mWindow))
        Complete();
}

void GuideWnd::Complete() {
    // Set before the close, because `ProcessClosed` also runs for this window and would advance
    // the guide a second time.
    mDone = true;
    Window<GuideWnd>::Close();
    GuideManager::Instance().Process();
}

void GuideWnd::OnSkipClicked() {
    mDone = true;
    Window<GuideWnd>::Close();
    GuideManager::Instance().Skip();
}

void GuideWnd::ResumeTime() {
    if (std::exchange(mPaused, false)) Time::SetScale(1);
}

void GuideWnd::ProcessClosed() {
    ResumeTime();
    // A window that was closed from elsewhere, or whose `KeepTime` ran out, counts as a step done.
    // The exchange lets just one of close and destruction through.
    if (!mStarted || Engine::IsQuitting() || std::exchange(mDone, true)) return;
    GuideManager::Instance().Process();
}

}  // namespace brisolet
