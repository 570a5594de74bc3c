/*
 * Drives a restaurant level from loading to exit and runs its work for each frame. Loading builds
 * the level and opens the HUD; if building fails, mIsBuilt stays false and both the reset and the
 * frame updates are skipped. Each frame moves customers first, then checks for the end, the combo
 * chain and the fingers. A running guide holds back the end check, the expiry of a chain and new
 * presses on machines.
 */
#include "level/game_level.h"

#include "engine/scene/box_collider.h"
#include "level/level_reports.h"
#include "level/windows/fight_main_wnd.h"
#include "shell/guide/level_guide_manager.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"
#include "shell/ui_helper.h"
#include "ui/touch.h"

namespace brisolet {
namespace {

constexpr float kFullChainShownSeconds = 1;

bool IsGuideRunning() {
    return LevelGuideManager::Instance().IsGuideRunning();
}

/// It reads 00:00 only in the last tenth of a second.
std::string TimerText(int millisecondsLeft) {
    // Adding 900 ms before the cut to whole seconds makes 100 ms read 00:01, while 99 ms gives 999
    // and reads 00:00.
    return MinutesAndSeconds((Ticks{millisecondsLeft} + 900) * kTicksPerMillisecond);
}

// Null when nothing is hit, and also when the thing hit is not a machine.
MachineInfo* MachineAt(Vec2 screenPoint) {
    const BoxCollider* hit = BoxCollider::Pick(screenPoint);
    return hit ? hit->Get<MachineInfo>() : nullptr;
}

}  // namespace

void GameLevel::OnAwake() {
    // Both are set before the base class runs, since Level() dereferences mLevel.
    Instance = this;
    mLevel = SceneHelper::CurrentScene;
    BaseLevel::OnAwake();
}

void GameLevel::OnLoadingFinished() {
    Init();
    if (mIsBuilt) Window<FightMainWnd>::Open();
    BaseLevel::OnLoadingFinished();
}

void GameLevel::CallReset() {
    if (mIsBuilt) StartRoutine(reset());
}

void GameLevel::OnFight() {
    BaseLevel::OnFight();
    start();
}

void GameLevel::start() {
    mDead = false;
    CheckAutoPressMachine();
    ReportLevelEntered();
}

void GameLevel::Dead(int) {
    if (!testNoDead && !mDead) MainScript::StopBackgroundMusic();
}

void GameLevel::OnExit() {
    BaseLevel::OnExit();
    for (Customer& customer : mCustomerList) customer.ClearGameObject();
    // The HUD layer outlives the scene.
    for (const auto& box : mAliasBoxList) {
        // A seat has no box yet if the level is left before its boxes were made.
        if (box) box->GetObject().Destroy();
    }
}

void GameLevel::OnUpdate() {
    // While the next scene loads, the current row is no longer this level's.
    if (!mIsBuilt || SceneHelper::CurrentScene != mLevel) return;
    SpawnCustomerCheck();
    UpdateCostomer();
    CheckTipArrowView();
    if (!mDead && !IsGuideRunning()) CheckEnd();
    UpdateComboWindow();
    UpdateTouches();
}

void GameLevel::CheckEnd() {
    if (!IsTimed()) return CheckGameOverByCutomerLeave();
    const int left = GetLeaveTimeCount();
    Window<FightMainWnd>::IfOpen([left](auto& hud) { hud.UpdateTimerLabel(TimerText(left)); });
    if (left <= 0) GameOverByTimeOut();
}

void GameLevel::UpdateComboWindow() {
    // Nothing to draw without a chain. A completed one has count 0 already, so mCombo5 keeps the
    // update going until the HUD has shown it.
    if (mComboCount <= 0 && !mCombo5) return;
    if (LevelTime() - mComboTime > COMBO_TIME && !IsGuideRunning()) {
        mComboCount = 0;
        mComboTime = 0;
    }
    // Leaving before the flag is cleared saves the full-chain display for when the HUD exists.
    if (!Window<FightMainWnd>::Exist()) return;
    ShowCombo(mComboCount);
    if (!std::exchange(mCombo5, false)) return;
    // For a second this overrides the real count with a full bar. The completion then restores
    // mComboCount, which may have grown through new serves.
    Tween::Value(this, 0, 1, kFullChainShownSeconds, [this](float) { ShowCombo(kChainLength); }).OnComplete([this] {
        ShowCombo(mComboCount);
    });
}

void GameLevel::ShowCombo(int pips) const {
    Window<FightMainWnd>::IfOpen([&](auto& hud) {
        hud.UpdateComboSlider(LevelTime() - mComboTime);
        hud.UpdateComboCount(pips);
    });
}

void GameLevel::UpdateTouches() {
    TouchManager::OnUpdate();
    for (int slot = 0; slot < TouchManager::MAX_FINGERS; ++slot) {
        const MyFinger& finger = TouchManager::mFingers[slot];
        if (finger.id == MyFinger::kFree) continue;
        // Each finger slot remembers the machine it went down on, so the release goes to that
        // machine even if the finger has slid off it.
        Handle<MachineInfo>& pressed = mPressedMachineInfo[slot];
        const ETouchPhase phase = finger.touch.Phase;
        if (phase == ETouchPhase::Began) {
            pressed = nullptr;
            if (ui::TouchRouter::IsOverUi(finger.touch) || IsGuideRunning()) return;
            pressed = MachineAt(finger.touch.Position);
            if (pressed) pressed->OnPress(true);
        } else if (pressed && phase == ETouchPhase::Ended) {
            std::exchange(pressed, nullptr)->OnPress(false);
        } else if (pressed && phase == ETouchPhase::Cancelled) {
            // A cancelled touch only undoes the pressed look; OnPress(false) is reserved for a
            // real release.
            std::exchange(pressed, nullptr)->Machine->PressedAnimate(false);
        }
    }
}

}  // namespace brisolet
