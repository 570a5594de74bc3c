/*
 * Shows the order of the customer at one seat and runs down that customer's patience. The level
 * fills the bubble and links its customer, and the timer starts once the customer sits. From then
 * on OnFrame advances the time, and each change of the bar passes through SetSliderValue, which
 * sets the customer's mood when a stage is crossed. A served dish starts a chain of tweens that
 * checks it off, and ResetShowAliasList must empty the bubble before the next order, since
 * ShowAliasList only appends.
 */
#include "level/customers/alias_box.h"

#include "data/consts.h"
#include "data/tables.h"
#include "engine/core/time.h"
#include "level/customers/fly_to_target.h"
#include "level/game_level.h"
#include "shell/guide/level_guide_manager.h"
#include "ui/controls/slider.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/sprite.h"

namespace brisolet {
namespace {

// Both limits belong to the better stage: a bar at exactly 0.5 is still calm, and one at exactly
// 0.2 is still angry.
constexpr float kAngryBelow = 0.5f;
constexpr float kFuriousBelow = 0.2f;
// Indexed by EStage from Calm on. Unset is -1 and must not reach this table.
constexpr std::string_view kFillOfStage[] = {"进度条2", "进度条1", "进度条3"};
constexpr std::string_view kTrack = "点菜框底1";
constexpr std::string_view kTrackAlight = "点菜框底2";
constexpr int kFewestRows = 2;
constexpr float kFrameHeight = 30;
constexpr int kFreezeGuide = 26;
constexpr int kShortestNamedChain = 3;
/// How hard the combo text is punched, from the shortest named chain on.
constexpr float kPunches[] = {0.1f, 0.5f, 1};
constexpr float kLikeSmall = 0.4f, kLikeLarge = 1.5f;

// The tween belongs to the object it scales, so the captured reference is not used after that
// object has gone.
Tween Resize(Object& object, float from, float to, float seconds, EEase ease) {
    return Tween::Value(object, from, to, seconds, [&object](float scale) { object.SetLocalScale(scale); })
        .SetEase(ease);
}

// The item must have been unlocked before this level: with an UnlockLevel of 10 the guide can
// start in level 11, but not in level 10.
void TeachFreezing(const GameLevel& level) {
    auto& guides = LevelGuideManager::Instance();
    const ItemBase* freeze = ItemBaseManager::Instance().GetItem(Consts::ITEM_Freeze_ID);
    if (level.mDead || guides.IsGuideRunning() || !freeze || freeze->UnlockLevel >= level.Level().ID) return;
    guides.StartOnce(kFreezeGuide);
}

// The handle is copied before the erase, which shifts later entries down. An index out of range
// throws from at().
Handle<Object> TakeOut(std::vector<Handle<Object>>& list, int idx) {
    const Handle<Object> taken = list.at(idx);
    list.erase(list.begin() + idx);
    return taken;
}

}  // namespace

REGISTER_COMPONENT(AliasBox);

// The lookups come first, because HideMarkers and SetActive use the handles they fill. SpriteCD
// carries both the track sprite and the progress bar.
void AliasBox::OnCreate() {
    mGameObject = GetObject().Child(0);
    mSpriteCD0 = mGameObject->Find<ui::Sprite>("SpriteCD");
    mSlider0 = mGameObject->Find<ui::ProgressBar>("SpriteCD");
    mSliderSprite = mSpriteCD0->Find<ui::Sprite>("SpriteForground");
    mSliderSpriteCake = mSpriteCD0->Find<ui::Sprite>("Thumb/SpriteCake");
    mSliderSpriteFreeze = mSpriteCD0->Find<ui::Sprite>("Thumb/SpriteFreeze");
    mSliderSpriteZan = mSpriteCD0->Find<ui::Sprite>("SpriteZan");
    mGrid = mGameObject->Find<ui::Grid>("Grid");
    mGridOk = mGameObject->Find<ui::Grid>("GridOk");
    mItemControlOk = mGridOk->Find("ItemControl");
    mItemControlOk->SetActive(false);
    HideMarkers();
    SetActive(false);
}

// The scale drops to 0 before the bubble is shown, so that it is never seen at full size first.
void AliasBox::PopIn() {
    mGameObject->SetLocalScale(0);
    SetActive(true);
    // In real time, so that an order shows even while a tutorial has stopped the clock.
    Resize(*mGameObject, 0, 1, 0.2f, EEase::OutBack).InRealTime();
}

Customer* AliasBox::GetLinkCustomer() const {
    return mLinkCustomerIdx >= 0 ? &GameLevel::Instance->mCustomerList.at(mLinkCustomerIdx) : nullptr;
}

// A customer is linked while still walking in, but the bubble is hidden until the seat is taken,
// so nobody can be served on the way.
DishSpan AliasBox::ShownOrder() const {
    const Customer* customer = isActive() ? GetLinkCustomer() : nullptr;
    return customer ? DishSpan(customer->mNeedAliasList) : DishSpan();
}

ui::Sprite& AliasBox::GetSliderSpriteCake() const {
    return *mSliderSpriteCake;
}

ui::Sprite& AliasBox::GetSliderSpriteFreeze() const {
    return *mSliderSpriteFreeze;
}

ui::Sprite& AliasBox::GetSliderSpriteZan() const {
    return *mSliderSpriteZan;
}

void AliasBox::HideMarkers() {
    for (const auto& marker : {mSliderSpriteCake, mSliderSpriteFreeze, mSliderSpriteZan}) marker->SetActive(false);
}

// The order

void AliasBox::ShowAliasList(DishSpan needAliasList) {
    // Each dish adds one entry to both lists, so an index means the same dish in each. A dish
    // without a picture still gets its holder, or the indices would drift apart.
    for (const RegionAliasBase* dish : needAliasList) {
        Object& holder = Object::Create("Dish", &mGrid->GetObject());
        if (Object* picture = GameLevel::Instance->AddDishPicture(holder, *dish)) {
            picture->SetLocalScale(ScaleOf(*dish));
            picture->SetLocalAngle(AngleOf(*dish));
            // The table holds thousandths: a UiX of 250 becomes 0.25.
            picture->SetLocalPosition(Vec3(dish->UiX, dish->UiY, 0) / 1000.0f);
        }
        mShowAliasList.emplace_back(holder);

        // The slot starts with its check mark and combo label hidden. CheckOff shows them when the
        // dish is served.
        Object& slot = mGridOk->AddRow(*mItemControlOk);
        slot.Find("Sprite")->SetActive(false);
        slot.Find("Label")->SetActive(false);
        mItemControlOkList.emplace_back(slot);
    }
    // A short order still gets the height of two rows.
    const int rows = std::max(mGrid->RowCount(), kFewestRows);
    mGameObject->Get<ui::Widget>()->SetHeight(static_cast<float>(rows) * mGrid->CellSize().y + kFrameHeight);
    LayOut();
    mSlider0->SetValue(0);  // so that the thumb moves to the end of the resized bar
    FillBar();
}

void AliasBox::ResetShowAliasList() {
    // Unlinking also silences a bar animation that AddTime has under way, since that compares the
    // customer it began with. Killing mLeaving keeps the handler for the last dish from running on
    // an emptied bubble.
    mLinkCustomerIdx = -1;
    mLeaving.Kill();
    mGrid->Clear();
    mGridOk->Clear();
    mShowAliasList.clear();
    mItemControlOkList.clear();
    FillBar();
    mTime = 0;
    mUpdateTime = false;
    // Not 0, because the bar's value is a division by this.
    mMaxTime = 1;
    mIsLikeAwarded = false;
    HideMarkers();
}

void AliasBox::LayOut() {
    mGrid->Reposition();
    mGridOk->Reposition();
}

// Both entries leave the lists at once, so a further dish can be served by its new index while
// this one is still animating. The steps take 0.3 + 0.1 + 0.2 + 0.6 + 0.2 = 1.4 seconds until
// `finish`, and the handler for the last dish follows 0.1 seconds later.
void AliasBox::RemoveALiasList(int idx, bool last, OnRemoveFinishHandler RemoveFinishHandler) {
    const GameLevel& level = *GameLevel::Instance;
    const Handle<Object> holder = TakeOut(mShowAliasList, idx);
    const Handle<Object> slot = TakeOut(mItemControlOkList, idx);
    if (!last) {
        // The patience returns now, but the timer resumes only after the delay and the bar's
        // movement, 1.3 seconds on. By then the bubble may have been hidden, hence the check.
        AddTime(false, 0.3f, 1, {this, [this] {
                                     if (isActive()) ResumeTimeCD();
                                 }});
    }
    const ELevelSetupTargetType target = level.Level().Target;
    if (target != ELevelSetupTargetType::likes && target != ELevelSetupTargetType::combo) {
        FlyTargetIconFrom(holder->Position());
    }

    // The holder and the slot own these steps, so emptying the bubble ends them. The shrunken holder keeps
    // its row until the slot goes, which keeps the other dishes in line with their slots.
    const int combo = level.mComboCount + 1;
    // The combo is captured by value, so the label shows the count of this dish even if others are
    // served meanwhile.
    const Callback finish{this, [=, this] {
                              holder->Destroy();
                              slot->Destroy();
                              LayOut();
                              if (last) mLeaving = Tween::AfterGameTime(this, 0.1f, RemoveFinishHandler);
                          }};
    Resize(*holder, holder->LocalScale().x, 0, 0.3f, EEase::OutCubic).OnComplete([=, this] {
        Tween::AfterGameTime(slot, 0.1f, [=, this] { CheckOff(slot, combo, finish); });
    });
    // A like is earned only by completing the order while its marker still shows.
    if (last && mSliderSpriteZan->GetObject().IsActiveSelf()) AwardLike();
    // The blinking of the last stage may have left the track alight.
    mSpriteCD0->SetSprite(kTrack);
}

void AliasBox::CheckOff(Handle<Object> slot, int combo, Callback done) {
    Object& check = *slot->Find("Sprite");
    check.SetLocalScale(0);
    check.SetActive(true);
    if (combo >= kShortestNamedChain) {
        Object& label = *slot->Find("Label");
        label.Get<ui::Label>()->SetText(std::to_string(combo) + Localize("连上菜"));
        label.SetActive(true);
        label.SetLocalScale(1);
        // A combo of 3 takes the first punch and 4 the second. The table has three entries, so
        // kChainLength must not exceed 5.
        const float punch = kPunches[std::min(combo, kChainLength) - kShortestNamedChain];
        Tween::PunchScale(label, {punch, punch, 0}, 1, 10, 0);
    }
    Resize(check, 0, 1, 0.2f, EEase::OutBack).OnComplete([=, this] { FadeCheck(slot, done); });
}

void AliasBox::FadeCheck(Handle<Object> slot, Callback done) {
    const auto fade = [check = slot->Find("Sprite"), label = slot->Find("Label")](float left) {
        check->SetLocalScale(left);
        label->SetLocalPosition(label->LocalPosition() + Vec3(0, 6 - (1 - left), 0));
        label->SetOpacity(left);
    };
    // The delay leaves the check mark readable for 0.6 seconds before it shrinks.
    Tween::Value(slot, 1, 0, 0.2f, fade).SetEase(EEase::OutCubic).SetDelay(0.6f).OnComplete(done);
}

// The marker swells for 0.4 seconds, shrinks for 0.6 and waits 0.1 before a copy flies off.
void AliasBox::AwardLike() {
    Object& like = mSliderSpriteZan->GetObject();
    const auto fly = [this, &like] {
        like.SetLocalScale(kLikeSmall);
        like.SetActive(false);
        // If the bubble was emptied during the animation, no customer is linked and the flag stays
        // false, so the next customer can still earn a like.
        mIsLikeAwarded = mLinkCustomerIdx >= 0;
        FlyToTargetIcon(like);
    };
    Resize(like, kLikeSmall, kLikeLarge, 0.4f, EEase::OutCubic).OnComplete([&like, fly] {
        Resize(like, kLikeLarge, kLikeSmall, 0.6f, EEase::InCubic).OnComplete([&like, fly] {
            Tween::AfterGameTime(like, 0.1f, fly);
        });
    });
}

// Patience

void AliasBox::OnFrame() {
    if (!GameLevel::Instance) return;
    // A running guide holds the patience still without touching mUpdateTime, so the countdown goes
    // on by itself afterwards.
    if (mUpdateTime && !LevelGuideManager::Instance().IsGuideRunning()) RunPatienceDown();
    if (GameLevel::Instance->Level().Target == ELevelSetupTargetType::likes) {
        mSliderSpriteZan->SetActive(IsSliderPercent50Up() && !mIsLikeAwarded);
    }
}

void AliasBox::RunPatienceDown() {
    GameLevel& level = *GameLevel::Instance;
    mTime += Time::Delta();
    SetSliderValue(1 - mTime / mMaxTime);
    // In a level that waits forever the time keeps growing past the maximum, and nobody leaves.
    if (mTime < mMaxTime || level.mForeverWait) return;
    // True means that a rule of the level was broken. The customer then stays, with the timer
    // stopped so that this does not fire again each frame.
    if (level.OnCustomerAliasBoxTimeOut(*this)) return PauseTimeCD();
    // This must precede the reset, which unlinks the customer.
    if (Customer* customer = GetLinkCustomer()) customer->MoveOutAngry();
    level.AliasBoxReset(mIdx, true);
}

void AliasBox::StartTimeCD(float maxTime) {
    constexpr float kLeastPatience = 0.1f;
    mTime = 0;
    mUpdateTime = true;
    mMaxTime = std::max(maxTime, kLeastPatience);
}

void AliasBox::AddTime(bool all, float cd, float delay, OnAddTimeFinishHandler AddTimeFinishHandler) {
    const float before = mTime;
    // With a maximum of 30 seconds, 20 used become 10, and 4 used become 0 rather than -6.
    // Time::Delta is not involved: the gain counts at once and only the bar lags.
    mTime = std::max(mTime - (all ? mMaxTime : mMaxTime / 3), 0.0f);
    const auto show = [this, customer = mLinkCustomerIdx](float elapsed) {
        if (customer == mLinkCustomerIdx) SetSliderValue(1 - elapsed / mMaxTime);
    };
    Tween::Value(this, before, mTime, cd, show).SetEase(EEase::Linear).SetDelay(delay).OnComplete(AddTimeFinishHandler);
}

float AliasBox::GetSliderValue() const {
    return mSlider0->Value();
}

void AliasBox::FillBar() {
    // Forgetting the stage makes SetSliderValue enter Calm anew, which restores the sprites even
    // if the bar was calm already.
    mSliderColor = EStage::Unset;
    SetSliderValue(1);
}

void AliasBox::SetSliderValue(float value) {
    mSlider0->SetValue(value);
    const EStage stage = value >= kAngryBelow ? EStage::Calm : value >= kFuriousBelow ? EStage::Angry : EStage::Furious;
    if (stage != mSliderColor) EnterStage(stage);
    if (stage != EStage::Furious) return;
    // The third decimal drives the blinking: 0.1875 gives 187, whose 7 lights the track, while
    // 0.1825 gives 182 and leaves it plain. With 30 seconds of patience that is one blink every
    // 0.3 seconds.
    const bool isAlight = static_cast<int>(std::floor(value * 1000)) % 10 > 4;
    mSpriteCD0->SetSprite(isAlight ? kTrackAlight : kTrack);
}

// Runs on a change of stage in either direction. Regained patience can turn a furious customer
// angry again, but a return to Calm changes only the sprites, not the customer's state.
void AliasBox::EnterStage(EStage stage) {
    mSliderColor = stage;
    mSliderSprite->SetSprite(kFillOfStage[static_cast<int>(stage)]);
    mSpriteCD0->SetSprite(kTrack);
    Customer* customer = GetLinkCustomer();
    if (stage == EStage::Angry) {
        if (customer) customer->Angry();
        TeachFreezing(*GameLevel::Instance);
    } else if (stage == EStage::Furious && customer) {
        customer->Angry2();
    }
}

}  // namespace brisolet
