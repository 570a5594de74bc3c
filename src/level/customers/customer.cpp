/*
 * Moves one customer through a visit and keeps the mood that sets the tip. MoveIn starts the walk,
 * OnUpdate carries it on frame by frame, and arrival leads through TakeSeat to Wait, which has the
 * level open the order bubble. That bubble later calls Angry and Angry2 as patience runs out, and
 * Leave sends the customer off the screen, where OnUpdate hides the model. A model must be bound
 * and GameLevel::Instance set before any of this.
 */
#include "level/customers/customer.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/draw/drawable.h"
#include "engine/motion/animator.h"
#include "level/game_level.h"

namespace brisolet {
namespace {

using enum Customer::ECustomerState;

// The index is not checked, so mPosition must be a real seat, not its initial -1.
Vec3 SeatPosition(int seat) {
    return GameLevel::Instance->mCustomerPosList[seat]->Position();
}

// kRight gives 12 and kLeft -12; any other value picks a side at random.
int EdgeOf(int side) {
    if (side != Customer::kLeft && side != Customer::kRight) side = Random::Range(0, 2);
    return side == Customer::kRight ? Customer::MOVE_START_X : -Customer::MOVE_START_X;
}

}  // namespace

void Customer::Init() {
    // Later calls do nothing, so the gold spent on earlier visits is kept.
    if (std::exchange(mInitialized, true)) return;
    mPosition = -1;
    mState = NONE;
    mUsedGold = 0;
}

void Customer::InitGameObject(Object& model) {
    mGameObject = model;
    mSpriteRendererList.clear();
    for (Drawable* part : model.GetAllInChildren<Drawable>()) mSpriteRendererList.emplace_back(*part);
    // The animator sits on the model's first child. Without such a child it stays null, and
    // PlayAction then does nothing.
    mAnimator = model.Child(0) ? model.Child(0)->Get<Animator>() : nullptr;
}

// OnUpdate checks only isActive before it uses the model, so the customer must be inactive by now.
void Customer::ClearGameObject() {
    mGameObject = nullptr;
    mSpriteRendererList.clear();
    mAnimator = nullptr;
}

void Customer::SetActive(bool active) {
    isActive = active;
    mGameObject->SetActive(active);
}

void Customer::Reset(int side) {
    // The height is that of seat 0, because walking changes only x.
    mGameObject->SetPosition({EdgeOf(side), SeatPosition(0).y, 0});
    SetActive(false);
}

void Customer::ChangeSortingLayerWait() {
    DrawIn(GameLevel::SORTINGLAYER_WAIT);
}

void Customer::ChangeSortingLayerMove() {
    DrawIn(mSortingLayer);
}

void Customer::DrawIn(int layer) {
    // Layer 3 is looked up as "JueSe3". If there is no such layer, the parts stay in the one they
    // have.
    const auto named = SortingLayer::Named(fmt::format("JueSe{}", layer));
    if (!named) return;
    for (const auto& part : mSpriteRendererList) {
        // A part may have been destroyed since the model was bound.
        if (part) part->GetObject().SetSortingLayer(*named);
    }
}

void Customer::SetNeedList(const RegionAliasBase* first, const RegionAliasBase* second, const RegionAliasBase* third) {
    mNeedAliasList = {first, second, third};
    // The order is kept and the gap closes: with only the second dish null, the third gets index
    // 1.
    std::erase(mNeedAliasList, nullptr);
}

int Customer::ComputerFee() const {
    // Every state but WAIT and ANGRY takes the last rate, MOVEOUT included, so the tip must be
    // worked out before the customer leaves.
    return Tip(mUsedGold, mState == WAIT ? kCalmTip : mState == ANGRY ? kAngryTip : kFuriousTip);
}

void Customer::OnUpdate() {
    if (!isActive) return;
    if (mState == MOVEOUT) {
        // Leaving goes on while the level's time is paused; only coming in waits for it.
        if (WalkTowards(static_cast<float>(mMoveOutX))) SetActive(false);
    } else if (mState == MOVEIN && !GameLevel::Instance->IsPauseUpdateLevelTime()) {
        if (WalkTowards(SeatPosition(mPosition).x)) TakeSeat();
    }
}

bool Customer::WalkTowards(float x) {
    const Vec3 position = mGameObject->Position();
    const float step = MOVE_SPEED * Time::Delta();
    // The clamp prevents overshooting: at 0.02 seconds a frame the step is 0.076, so a customer
    // 0.05 away moves just 0.05 and has arrived.
    mGameObject->SetPosition(position + Vec3(std::clamp(x - position.x, -step, step), 0, 0));
    return std::abs(x - position.x) <= step;
}

void Customer::MoveIn(int seat, bool immediatly, bool last) {
    // Reset also hides the customer, so it has to come before SetActive(true).
    if (last) Reset(seat < GameLevel::kSeats / 2 ? kLeft : kRight);
    mPosition = seat;
    mState = MOVEIN;
    SetActive(true);
    ChangeSortingLayerMove();
    PlayAction("Move");
    // Skips the walk: the customer is seated, and the bubble opened, before this call returns.
    if (immediatly) TakeSeat();
}

void Customer::TakeSeat() {
    mGameObject->SetPosition(SeatPosition(mPosition));
    Wait();
}

// The patience starts here, so the walk to the seat costs none of it.
void Customer::Wait() {
    mState = WAIT;
    ChangeSortingLayerWait();
    PlayAction("Idle");
    GameLevel::Instance->ActiveAliasBox(mPosition);
}

void Customer::Leave(std::string_view walk) {
    // The side is drawn once and stored, since OnUpdate heads for it over many frames.
    mMoveOutX = EdgeOf(kEitherSide);
    mState = MOVEOUT;
    ChangeSortingLayerMove();
    PlayAction(walk);
}

void Customer::Angry() {
    PlayAction("Anger");
    mState = ANGRY;
}

void Customer::Angry2() {
    PlayAction("Anger_End");
    mState = ANGRY2;
}

void Customer::PlayAction(std::string_view action, float transitionDuration, int layer, float normalizedTime) {
    constexpr int kOnlyLayer = 0;
    if (!mAnimator) return;
    // A wrong layer or an unknown state is logged, and the current animation plays on.
    if (layer != kOnlyLayer || !mAnimator->HasState(action)) return Log::Error("Cutomer: [{0}]找不到动画", action);
    mAnimator->CrossFade(action, transitionDuration, normalizedTime);
}

}  // namespace brisolet
