/*
 * Shows one step of a level guide and waits for the tap that ends it. `Bind` places the ring and
 * the tip at a machine, a fixed spot or a control, tried in that order, or shows the tip alone. A
 * tap on the ring may press the machine under it, while the close button ends steps that need
 * neither a machine nor the ring. `Complete` then closes the window and lets the manager go on.
 * The step is held as a copy, so a fallback can change how it ends without touching the table.
 */
#include "shell/guide/level_guide_wnd.h"

#include "data/consts.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "level/game_level.h"
#include "level/kitchen/machine.h"
#include "level/windows/fight_main_wnd.h"
#include "shell/guide/level_guide_manager.h"
#include "ui/controls/button.h"
#include "ui/label.h"
#include "ui/layout/follow_target.h"
#include "ui/sound.h"

namespace brisolet {
namespace {

/// What ends a step: its `DoneType`.
enum EDoneType { kByMachine, kByAnyButton, kByRing };

constexpr int kDoubleTapHand = 1;
constexpr int kFreezeGuide = 26;
constexpr int kLollipopGuide = 27;
/// The one `Position` there is.
constexpr Vec3 kFirstSpot{-425, 250, 0};
/// How far from the middle a tip stays on the screen, wherever its machine stands.
constexpr Vec3 kTipReach{315, 270, 0};

Vec3 TipOffset(const LevelGuideBase& step) {
    // The table holds hundredths: an `OffsetX` of 50 moves the tip by 0.5.
    return Vec3(step.OffsetX, step.OffsetY, 0) / 100.0f;
}

}  // namespace

void LevelGuideWnd::OnCreate() {
    mArrow = Find("Arrow");
    mPlaySound = mArrow->Get<ui::SoundPlayer>();
    mTransformArrow0 = Find("Arrow/Arrow0");
    mTransformArrow0Sprite = Find("Arrow/Arrow0/Sprite");
    mTransformArrow0SpriteDoubleClick = Find("Arrow/Arrow0/SpriteDoubleClick");
    mArrowButtonCenterRound = Find("Arrow/ButtonCenter/Round");
    mArrowButtonCenterEllipse = Find("Arrow/ButtonCenter/Ellipse");
    mTipTransform = Find("Tip");
    mLabelTipTransform = Find("Tip/LabelTip");
    mLabelTip = Find<ui::Label>("Tip/LabelTip/Label");
    mSpriteTipBg = Find("Tip/SpriteBg");
    mButtonClose = Find("ButtonClose");
    mTextureGlobal = Find("Tip/LabelTip/Background/TextureGlobal");
    mButtonCenter = Find<ui::Button>("Arrow/ButtonCenter");
    // Kept because a step at a machine mutes the button; `Bind` puts the sound back before it
    // places the next step.
    mCenterSound = mButtonCenter->Sound();
    On("OnPressButtonCenter", &LevelGuideWnd::OnPressButtonCenter);
    On("OnReleaseButtonCenter", &LevelGuideWnd::OnReleaseButtonCenter);
    On("OnClickButtonCenter", &LevelGuideWnd::OnClickButtonCenter);
    On("OnClickButtonClose", &LevelGuideWnd::OnClickButtonClose);
    // A step that outlived its scene would keep every later level from taking touches.
    On("OnClose", [] { LevelGuideManager::Instance().Abandon(); });
}

void LevelGuideWnd::OnDisable() {
    // Ends the pause that `Bind` may have set. The scale becomes 1 whether or not this step had
    // paused.
    Time::SetScale(1);
}

void LevelGuideWnd::Bind(const LevelGuideBase& step) {
    mCurrentGuide = step;
    mButtonCenter->SetSound(mCenterSound);
    mLabelTip->SetLocalized(step.Text);
    ShowRing();
    mSpriteTipBg->SetActive(false);
    mTransformArrow0->SetActive(step.Arrow >= 0);
    if (step.MahineId > 0) {
        PointAtMachine();
    } else if (step.Position > 0) {
        PointAtSpot();
    } else if (!step.Ui.empty()) {
        PointAtControl();
    } else {
        ShowTipAlone();
    }
    // Reads the member and not `step`, because `ShowTipAlone` may just have changed its
    // `DoneType`.
    mButtonClose->SetActive(mCurrentGuide.DoneType != kByMachine && mCurrentGuide.DoneType != kByRing);
    mTextureGlobal->SetActive(Consts::GLOBAL_VERSION > 0);
    TrimRingToScreen();
    if (step.Pause > 0) Time::SetScale(0);
    if (mArrow->IsActiveSelf()) mPlaySound->Play();
}

Object& LevelGuideWnd::TapTarget() const {
    return mArrow->IsActiveSelf() ? *mArrow->Find("ButtonCenter") : *mButtonClose;
}

bool LevelGuideWnd::WantsDoubleTap() const {
    return mMachine && mCurrentGuide.Arrow == kDoubleTapHand;
}

void LevelGuideWnd::ShowRing() {
    const bool ellipse = mCurrentGuide.EllipseRound > 0;
    mArrowButtonCenterRound->SetActive(!ellipse);
    mArrowButtonCenterEllipse->SetActive(ellipse);
    // The scale is in thousandths, so 1500 draws the ellipse at one and a half times its size.
    if (ellipse) mArrowButtonCenterEllipse->SetLocalScale(static_cast<float>(mCurrentGuide.EllipseRound) / 1000);
}

void LevelGuideWnd::TrimRingToScreen() {
    constexpr float kSmallestTouchArea = 64;
    const auto distanceTo = [this](Vec2 corner) {
        return glm::abs(Vec2(mArrow->WorldToLocal(Camera::Ui()->ScreenToWorld(corner))));
    };
    // The nearer corner sets the limit on each axis, so the arrow must be in place by now. With
    // 100 units to the left edge and 500 to the right, the touch area may be 200 wide, but it
    // stays between 64 and its present size.
    const Vec2 room = 2.0f * glm::min(distanceTo({0, 0}), distanceTo(Screen::Size()));
    const auto touchArea = At<ui::Widget>(*mArrow, "ButtonCenter");
    touchArea->SetSize(glm::clamp(room, Vec2(kSmallestTouchArea), touchArea->Size()));
}

void LevelGuideWnd::ShowHand() {
    mTransformArrow0Sprite->SetActive(!WantsDoubleTap());
    mTransformArrow0SpriteDoubleClick->SetActive(WantsDoubleTap());
    Log::Info("LevelGuideWnd: the {} hand is active", WantsDoubleTap() ? "double-tap" : "single-tap");
    // A step with a negative `Arrow` has no hand, and the delayed call would switch it on.
    if (mCurrentGuide.Delay <= 0 || mCurrentGuide.Arrow < 0) return;
    mTransformArrow0->SetActive(false);
    // Counted in real time, since a step with `Pause` stops the game's: a `Delay` of 800 brings
    // the hand back after 0.8 seconds.
    Tween::AfterRealTime(this, static_cast<float>(mCurrentGuide.Delay) / 1000,
                         [this] { mTransformArrow0->SetActive(true); });
}

void LevelGuideWnd::PointAtMachine() {
    const LevelGuideBase& step = mCurrentGuide;
    if (GameLevel::Instance) mMachine = GameLevel::Instance->GetMachineCopy(step.MahineId, step.Idx);
    if (!mMachine) {
        Log::Error("Level guide {}, step {}: there is no copy {} of machine {}", step.ID, step.Step, step.Idx,
                   step.MahineId);
        // A step that waits for a press on a missing machine could not end, so it becomes a tip
        // that the close button ends.
        return ShowTipAlone();
    }
    mButtonCenter->SetSound("");
    mArrow->SetPosition(Camera::SceneToUi(mMachine->Position()));
    mTipTransform->SetPosition(mArrow->Position() + TipOffset(step));
    // A tip at (400, -100) is moved to (315, -100), and its depth is set to 0.
    mTipTransform->SetLocalPosition(glm::clamp(mTipTransform->LocalPosition(), -kTipReach, kTipReach));
    ShowHand();
}

void LevelGuideWnd::PointAtSpot() {
    if (mCurrentGuide.Position == 1) {
        mArrow->SetLocalPosition(kFirstSpot);
        mTipTransform->SetPosition(kFirstSpot);
    }
    mLabelTipTransform->SetPosition(Vec3(0));
}

void LevelGuideWnd::PointAtControl() {
    Object* control = GetObject().Parent()->Find(mCurrentGuide.Ui);
    if (!control) return;
    // Its window may still be popping in.
    mArrow->Add<ui::FollowTarget>().SetTarget(control);
    mTipTransform->SetPosition(control->Position());
    mLabelTipTransform->SetPosition(TipOffset(mCurrentGuide));
}

void LevelGuideWnd::ShowTipAlone() {
    mLabelTipTransform->SetPosition(Vec3(0));
    mSpriteTipBg->SetActive(true);
    mArrow->SetActive(false);
    // Without a ring, the close button is the only way on.
    mCurrentGuide.DoneType = kByAnyButton;
}

// A machine in the ring answers the finger as it does in play: it swells and makes its own sound.
void LevelGuideWnd::OnPressButtonCenter() {
    if (mMachine && !mButtonOnclick) mMachine->OnPressed(true);
}

void LevelGuideWnd::OnReleaseButtonCenter() {
    // Doesn't ask `mButtonOnclick`, so that a machine which swelled under the finger shrinks back
    // even when the step is done.
    if (mMachine) mMachine->PressedAnimate(false);
}

void LevelGuideWnd::OnClickButtonCenter() {
    if (mButtonOnclick) return;
    if (IsDoubleTap()) {
        Log::Info("OnClickButtonCenter mDoublePress");
        mDoublePress = true;
        if (!mMachine) return;
        // Set before `PressMachine`, so that the machine sees it during the press, and cleared
        // again after it.
        mMachine->mDoublePress = true;
    }
    // A step that ends by machine completes only if the level accepts the press; otherwise it
    // stays for another tap. The other kinds take a tap on the ring as it is.
    if (mCurrentGuide.DoneType != kByMachine || PressMachine()) Complete();
    if (mDoublePress && mMachine) mMachine->mDoublePress = false;

    if (mCurrentGuide.DoneType != kByRing) return;
    // This window takes the touches, so in these two guides the tap on the ring is handed on to
    // the fight window's item button.
    if (mCurrentGuide.ID == kLollipopGuide) Window<FightMainWnd>::IfOpen(&FightMainWnd::OnClickButtonItem1);
    if (mCurrentGuide.ID == kFreezeGuide) Window<FightMainWnd>::IfOpen(&FightMainWnd::OnClickButtonItem2);
}

void LevelGuideWnd::OnClickButtonClose() {
    if (!mButtonOnclick && mCurrentGuide.DoneType != kByMachine && mCurrentGuide.DoneType != kByRing) Complete();
}

bool LevelGuideWnd::IsDoubleTap() {
    // During the call `mPressTime2` is this tap and `mPressTime1` the one before it. The first tap
    // has nothing to compare with and is single. The latest tap is kept even after a double, so a
    // third quick one counts as double again. Real seconds keep the gap measurable while the game
    // is paused.
    mPressTime2 = Time::RealSeconds();
    const bool isDouble = mPressTime1 && *mPressTime2 - *mPressTime1 < Machine::kDoubleTapGap;
    mPressTime1 = mPressTime2;
    return isDouble;
}

bool LevelGuideWnd::PressMachine() {
    return mMachine && GameLevel::Instance->MachinePressed(*mMachine, false);
}

void LevelGuideWnd::Complete() {
    // Set first, so that further taps during the close can't complete the step again.
    mButtonOnclick = true;
    // Closed before `Process`, which may open the window anew for the next step.
    Window<LevelGuideWnd>::Close();
    LevelGuideManager::Instance().Process();
}

}  // namespace brisolet
