/*
 * Draws the HUD of a running level and hands its button clicks to GameLevel. OnCreate looks the
 * widgets up by path, OnFirstFrame fills them once, and from then on the public methods push new
 * state into them. Scores and the end of the level are read from GameLevel through Level(), so a
 * level has to exist whenever these methods run. The window itself keeps the value from which the
 * target bar counts next, the running tweens and the flag of the closing sign; the freeze cooldown
 * lives in its slider, which the click handler reads back.
 */
#include "level/windows/fight_main_wnd.h"

#include "data/consts.h"
#include "data/player_data_manager.h"
#include "data/resources/pool_prefab_helper.h"
#include "data/tables.h"
#include "engine/audio/sound.h"
#include "engine/draw/camera.h"
#include "level/counted_events.h"
#include "level/game_level.h"
#include "level/windows/fight_pause_wnd.h"
#include "shell/level_goal.h"
#include "shell/scene_helper.h"
#include "shell/ui_helper.h"
#include "ui/controls/button.h"
#include "ui/controls/slider.h"
#include "ui/label.h"
#include "ui/sound.h"
#include "ui/sprite.h"
#include "ui/tweens.h"

namespace brisolet {
namespace {

// The slot of SceneHelper::ItemUse that decides whether the double label shows on the first frame.
constexpr int kDoubleGoldSlot = 1;

struct Praise {
    Color LabelColor;
    std::string_view Sprite;
    std::string_view Words;
    // A pointer to member, because the table is built at compile time while the clips belong to
    // whichever level runs when the praise is shown.
    GameLevel::Clip GameLevel::*Sound;
    float Shake;
    std::string_view Ray;
};

// A step counts the serves before this one, so step 2 is the third serve of a chain. With three
// entries, kPraises covers steps 2 to 4.
constexpr int kFirstPraisedStep = 2;
constexpr std::array kPraises{
    Praise{Consts::combo3Color, "amazing", "不错哦！", &GameLevel::auidoClip_amazing, 0.3f, "Ray"},
    Praise{Consts::combo4Color, "awsome", "真厉害！", &GameLevel::auidoClip_awsome, 0.6f, "Ray"},
    Praise{Consts::combo5Color, "great", "太完美了！", &GameLevel::auidoClip_great, 1, "Ray_02"},
};

GameLevel& Level() {
    return *GameLevel::Instance;
}

// Disables the click and tints the widgets in the button's tree, so that icon and labels grey out
// together.
void GreyOut(Object& button) {
    constexpr Color kGrey{0.7f, 0.7f, 0.7f, 1};
    button.Get<ui::Button>()->SetInteractable(false);
    for (ui::Widget* widget : button.GetAllInChildren<ui::Widget>()) widget->SetColor(kGrey);
}

}  // namespace

void FightMainWnd::OnCreate() {
    FindTopBar();
    FindButtons();
    mSpriteGreat = Find<ui::Sprite>("AnchorCenter/*/SpriteGreat");
    mTransformGreatPos = mSpriteGreat->GetObject().Parent();
    mArrowTransform = Find("AnchorCenter/Arrow");
    // The arrow may carry several tweens; all are kept so that SetArrow can replay them together.
    for (ui::WidgetTween* tween : At(*mArrowTransform, "Sprite")->GetAll<ui::WidgetTween>()) {
        mArrowTween.emplace_back(*tween);
    }
    // Zero means ready: OnClickButtonItem2 refuses clicks while this value is above zero.
    mSliderItem2->SetValue(0);
    // Hidden whatever the layout says, until OnFirstFrame, CloseView or SetArrow shows them. The
    // handles are dereferenced here, so both Find methods have to run first.
    for (const auto& hidden : {ButtonItemPass, mArrowTransform, mButtonHuoDong, mLabelDouble, mTransformSpriteClose}) {
        hidden->SetActive(false);
    }

    On("OnClickButtonItem1", &FightMainWnd::OnClickButtonItem1);
    On("OnClickButtonItem2", &FightMainWnd::OnClickButtonItem2);
    On("OnClickButtonPause", [] {
        if (!Level().mDead) Window<FightPauseWnd>::Open();
    });
    On("OnClickButtonHuoDong", [] {
        const int event = Level().mHuoDongViewId;
        if (event > 0) UIHelper::OpenHuoDongWnd(HuoDongBaseManager::Instance().GetItem(event));
    });
    On("OnClickButtonPass", [] {
        if (!Level().mDead) Level().WinSave();
    });
}

void FightMainWnd::FindTopBar() {
    const Object& group = *At(GetObject(), "AnchorTop/Group");
    mGoal = GoalPanel(group);
    mLabelDouble = group.Find("SpriteGold/LabelDouble");
    mTransformSpriteClose = group.Find("SpriteGold/SpriteClose");
    mLabelCombo = group.Find<ui::Label>("SpriteGold/LabelCombo");
    mSpriteCombo = group.Find("SpriteGold/SpriteCombo");
    mGridCombo = group.Find("SpriteGold/SpriteCombo/Grid");
    mSliderCombo = group.Find<ui::ProgressBar>("SpriteGold/SpriteCombo/SpriteCD");
    mSpriteTimerIcon = group.Find<ui::Sprite>("SpriteTimer/SpriteIcon");
    mLabelTimer = group.Find<ui::Label>("SpriteTimer/Sprite/Label");
}

void FightMainWnd::FindButtons() {
    mButtonItem1 = Find("AnchorTopLeft/*/ButtonItem1");
    mButtonItem2 = Find("AnchorTopLeft/*/ButtonItem2");
    mLabelItem1 = mButtonItem1->Find<ui::Label>("SpriteNum/Label");
    mLabelItem2 = mButtonItem2->Find<ui::Label>("SpriteNum/Label");
    mSliderItem2 = mButtonItem2->Find<ui::ProgressBar>("BackgroundCD");
    ButtonItemPass = Find("AnchorTopLeft/*/ButtonItemPass");
    mButtonHuoDong = Find("AnchorTopRight/*/ButtonHuoDong");
    mLabelHuoDong = mButtonHuoDong->Find<ui::Label>("SpriteTime/Label");
}

// Runs after OnCreate, when the handles are set, and reads the level's own data, such as its seats
// and customer total.
void FightMainWnd::OnFirstFrame() {
    mGoal.ShowGoal();
    FillClock();
    PlacePraise();
    UpdateGoldSlider();
    UpdateComboSlider(0);
    UpdateComboCount(0);
    UpdateDoubleLabel(SceneHelper::ItemUse[kDoubleGoldSlot]);
    FillItemButtons();
    ButtonItemPass->SetActive(Consts::CheatMode);
    FillEventButton();
}

void FightMainWnd::FillClock() {
    const LevelSetup& level = *SceneHelper::CurrentScene;
    mSpriteTimerIcon->SetSprite(DurationIcon(level));
    // A timed level shows a blank clock until UpdateTimerLabel gets its first text; one without a
    // timer shows its number of customers instead.
    UpdateTimerLabel(level.Timer > 0 ? "00:00" : std::to_string(Level().mCustomerTotalNumber));
}

// Puts the praise at the height of the first seat. The ray is spawned in the scene and the label
// sits in the UI, so the same point is kept in scene space for the one and converted for the
// other.
void FightMainWnd::PlacePraise() {
    const auto& firstSeat = Level().mCustomerPosList.front();
    // Without a first seat the praise stays where the layout has it. The list itself must not be
    // empty, since front() needs an element.
    if (!firstSeat) return;
    // The product drops x and keeps y and z, which centres the ray: (3, 2, 5) becomes (0, 2, 5).
    mGreatRayPos = firstSeat->GetObject().Position() * Vec3(0, 1, 1);
    mTransformGreatPos->SetPosition({0, Camera::SceneToUi(mGreatRayPos).y, 0});
}

void FightMainWnd::FillItemButtons() {
    const Package& backpack = Player().BackPack();
    // This goes through the method that greys the button at zero. The freeze count below is set on
    // the label directly, so a zero at the start leaves that button clickable.
    UpdateButtonItem1Label(backpack.FindItemCountWaitBase(Consts::ITEM_Cake_ID));
    mLabelItem2->SetNumber(backpack.FindItemCountWaitBase(Consts::ITEM_Freeze_ID));
    mButtonItem1->SetActive(Player().UserAttrib().CakeTime != 0);
    const ItemBase* freeze = ItemBaseManager::Instance().GetItem(Consts::ITEM_Freeze_ID);
    mButtonItem2->SetActive(freeze && IsItemUnlocked(*freeze));
}

void FightMainWnd::FillEventButton() {
    const int event = Level().mHuoDongViewId;
    if (event <= 0) return;
    mButtonHuoDong->SetActive(true);
    // Only the win streak has a count to show at once; other events start at 0 until
    // UpdateHuoDongLabel replaces the text.
    mLabelHuoDong->SetNumber(event == kWinStreakEvent ? Player().GetHuoDongData(event).COUNT : 0);
}

void FightMainWnd::UpdateTimerLabel(std::string_view text) {
    mLabelTimer->SetText(text);
}

void FightMainWnd::UpdateGoldSlider() {
    constexpr float kCountSeconds = 0.5f;
    // Reads the level's value when it is called, not when the count began.
    const auto settle = [this] { oldTargetValue = Level().mTargetValue; };
    // Has to be asked before Kill. A call that interrupts a count makes the start equal to the
    // newest value, so the bar jumps there: if the level goes from 50 to 80 while the bar still
    // counts from 0 to 50, it shows 80 at once.
    if (mTargetCount.IsRunning()) settle();
    mTargetCount.Kill();
    mTargetCount = Tween::Value(this, static_cast<float>(oldTargetValue), static_cast<float>(Level().mTargetValue),
                                kCountSeconds, [this](float value) { mGoal.ShowProgress(value); })
                       .SetEase(EEase::Linear)
                       .OnComplete(settle);
    // The count waits while game time stands still, and the bar is not to be blank until then.
    mGoal.ShowProgress(static_cast<float>(oldTargetValue));
}

void FightMainWnd::UpdateDoubleLabel(bool active) {
    mLabelDouble->SetActive(active);
}

// Takes the time since the last serve in the unit of COMBO_TIME, so the slider gets a share: half
// of COMBO_TIME gives 0.5.
void FightMainWnd::UpdateComboSlider(float elapsedMs) {
    mSliderCombo->SetValue(elapsedMs / GameLevel::COMBO_TIME);
}

// Lights the first child of each grid cell whose index is below pips. With 2 pips cells 0 and 1
// are lit; a number beyond the cells lights them all, and 0 also hides the slider.
void FightMainWnd::UpdateComboCount(int pips) {
    mSliderCombo->SetActive(pips > 0);
    for (int k = 0; k < mGridCombo->ChildCount(); ++k) mGridCombo->Child(k)->Child(0)->SetActive(k < pips);
}

void FightMainWnd::AnimComboShake(float size) {
    constexpr float kSeconds = 1;
    constexpr int kVibrato = 10;
    mComboShake.Kill();
    // A punch that was killed midway leaves its scale behind, and without this reset repeated
    // shakes could add up to a lasting change of size.
    mSpriteCombo->SetLocalScale(1);
    mComboShake = Tween::PunchScale(*mSpriteCombo, {size, size, 0}, kSeconds, kVibrato, 0);
}

void FightMainWnd::AnimLabelGreat(int step, int gold) {
    constexpr float kRaySeconds = 3;
    // Keeps the table index in range: step 3 reads kPraises[1], while steps 0, 1 and 5 return with
    // no praise, sound or shake.
    if (step < kFirstPraisedStep || step >= kFirstPraisedStep + std::ssize(kPraises)) return;
    const Praise& praise = kPraises[step - kFirstPraisedStep];
    mLabelCombo->SetText(fmt::format("+{}", gold));
    mLabelCombo->SetColor(praise.LabelColor);
    mSpriteGreat->SetSprite(praise.Sprite);
    At<ui::Label>(mSpriteGreat->GetObject(), "Label")->SetLocalized(praise.Words);
    PlayEffect(Level().*praise.Sound, ui::SoundVolume());
    AnimComboShake(praise.Shake);
    // The ray goes back to the pool after its delay, not at once.
    PoolPrefabHelper::DespawnPrefab(PoolPrefabHelper::SpawnPrefab(praise.Ray, mGreatRayPos), kRaySeconds);
    // The sprite and the gold label play animations set up in the layout, which have to be
    // restarted for each praise, after the new texts are in place.
    ui::RestartTweens(mSpriteGreat->GetObject());
    ui::RestartTweens(mLabelCombo->GetObject());
}

void FightMainWnd::UpdateHuoDongLabel(std::string_view text) {
    mLabelHuoDong->SetText(text);
}

std::string FightMainWnd::GetHuoDongLabel() const {
    return mLabelHuoDong->Text();
}

void FightMainWnd::UpdateButtonItem1Label(int count) {
    mLabelItem1->SetNumber(count);
    if (count == 0) GreyOut(*mButtonItem1);
}

void FightMainWnd::UpdateButtonItem2Label(int count) {
    mLabelItem2->SetNumber(count);
    if (count == 0) GreyOut(*mButtonItem2);
}

// Besides drawing the cooldown, the slider value is what locks the button: at 0.4 the frost shows
// and clicks are ignored, at 0 both end.
void FightMainWnd::UpdateButtonItem2CD(float value) {
    mSliderItem2->SetValue(value);
    At(GetObject(), "Frost")->SetActive(value > 0);
}

void FightMainWnd::OnClickButtonItem1() {
    if (!Level().mDead) Level().UseItem1(mButtonItem1->Position());
}

void FightMainWnd::OnClickButtonItem2() {
    if (!Level().mDead && mSliderItem2->Value() <= 0) Level().UseItem2(mButtonItem2->Position());
}

void FightMainWnd::CloseView() {
    constexpr float kRaisedAngle = -90;
    constexpr float kSwingSeconds = 2;
    // The exchange sets the flag as it tests it, so repeated calls during or after the swing do
    // nothing until ResetClose clears it.
    if (std::exchange(mCloseView, true)) return;
    mCloseSwing = Tween::Value(this, kRaisedAngle, 0, kSwingSeconds, [this](float angle) {
                      // Shown from within the tween, so that the sign does not appear before its
                      // first angle is applied.
                      mTransformSpriteClose->SetActive(true);
                      mTransformSpriteClose->SetLocalAngle(angle);
                  }).SetEase(EEase::OutBounce);
}

void FightMainWnd::ResetClose() {
    mCloseView = false;
    // Killed before the sign is hidden, as a further step of the swing would show it again.
    mCloseSwing.Kill();
    mTransformSpriteClose->SetActive(false);
}

void FightMainWnd::SetArrow(Vec3 position) {
    constexpr float kShownSeconds = 1.2f;
    mArrowTransform->SetPosition(position);
    mArrowTransform->SetActive(true);
    // The tweens may have run to their end on an earlier hint, so each is rewound before it plays.
    for (const auto& tween : mArrowTween) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    Tween::AfterGameTime(this, kShownSeconds, [this] { mArrowTransform->SetActive(false); });
}

}  // namespace brisolet
