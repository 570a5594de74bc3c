#include "ui/layout/scroll_view.h"

#include "engine/core/time.h"
#include "engine/draw/screen.h"
#include "ui/layout/grid.h"
#include "ui/objects.h"

namespace brisolet::ui {
namespace {

constexpr float kWheelStep = 110;
constexpr float kWheelStrength = 14;
constexpr float kReturnStrength = 12;
constexpr float kSnapStrength = 8;
/// For each pixel that the finger goes past the end, the contents give this share of the overscroll that is left.
constexpr float kGive = 0.004f;
/// Rates a second at which a glide slows down, and at which the finger's speed replaces the remembered one.
constexpr float kFriction = 3.5f;
constexpr float kFrictionPastEnd = 40;
constexpr float kSpeedResponse = 25;
constexpr float kSlowestGlide = 20;
constexpr float kArrivalDistance = 0.25f;

/// The share of a distance that is covered in so many seconds when what is left shrinks at that rate.
float Approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

/// Asked of the input, since the row under the finger may have been destroyed and then reports no release.
bool IsDown(int finger) {
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        return touch.FingerId == finger && touch.Phase != ETouchPhase::Ended && touch.Phase != ETouchPhase::Cancelled;
    });
}

}  // namespace

void ScrollView::Describe(Schema& schema) {
    Panel::Describe(schema);
    schema.Field("direction", &ScrollView::mDirection);
    schema.Field("start", &ScrollView::mStart);
    schema.Field("padding", &ScrollView::mPadding);
    schema.Field("overscroll", &ScrollView::mOverscroll);
    schema.Link("content", &ScrollView::mContent);
    schema.Copied(&ScrollView::mHome);
}
REGISTER_COMPONENT(ScrollView);

void ScrollView::OnCreate() {
    if (!mHome) mHome = GetObject().LocalPosition();
}

void ScrollView::OnDisable() {
    if (mMotion == EMotion::Held) LetGo();
}

Rect ScrollView::Window() const {
    Vec2 center{0};
    center[IndexOf(mDirection)] = -Offset();
    return Rect::Around(center, Size());
}

void ScrollView::ResetPosition() {
    mMotion = EMotion::AtStart;
    mMeasuredFor.reset();
    Measure();
    SetOffset(mRange.Start);
}

void ScrollView::SpringTo(Vec2 localPosition, float strength) {
    SpringToOffset(OffsetAt(localPosition), strength);
}

void ScrollView::CenterOn(const Object& content, float strength) {
    RowLayout::RefreshAll(GetObject());
    SpringToOffset(OffsetCentering(content), strength);
}

void ScrollView::OnTouchDown(const TouchEvent& touch) {
    if (mMotion == EMotion::Held && IsDown(mFinger)) return;
    mFinger = touch.Finger;
    // Only a glide is caught: a tap on a row should not cut short a spring that code asked for.
    if (mMotion == EMotion::Gliding) mMotion = EMotion::Held;
    mSpeed = 0;
}

bool ScrollView::OnTouchDrag(const TouchEvent& touch) {
    if (!IsDown(mFinger) && mMotion != EMotion::Held) mFinger = touch.Finger;
    if (touch.Finger != mFinger) return true;
    const TouchEvent before{.Position = touch.Position - touch.Delta * Screen::Scale()};
    mDragged += (touch.In(GetObject()) - before.In(GetObject()))[IndexOf(mDirection)];
    mMotion = EMotion::Held;
    return true;
}

bool ScrollView::OnWheel(Vec2 notches) {
    if (mMotion == EMotion::Held) return true;
    // A plain wheel has one axis, so it moves a sideways view too: towards the player is onwards.
    const float step = mDirection == EAxis::Vertical ? -notches.y : notches.y - notches.x;
    const float from = mMotion == EMotion::Springing ? mRange.Clamp(mGoal) : Offset();
    SpringToOffset(from + step * kWheelStep, kWheelStrength);
    return true;
}

void ScrollView::OnLateFrame() {
    Measure();
    const float seconds = Time::RealDelta();
    switch (mMotion) {
        case EMotion::AtStart: SetOffset(mRange.Start); break;
        case EMotion::Held: FollowFinger(seconds); break;
        case EMotion::Gliding: Glide(seconds); break;
        case EMotion::Springing: Spring(seconds); break;
        case EMotion::Resting:
            if (std::abs(Offset() - mRange.Clamp(Offset())) > kArrivalDistance) {
                SpringToOffset(Offset(), kReturnStrength);
            }
            break;
    }
}

// A view that was made or filled late in the frame is at its start in that frame already.
void ScrollView::OnLayout() {
    if (mMotion != EMotion::AtStart) return;
    Measure();
    SetOffset(mRange.Start);
}

void ScrollView::Measure() {
    const auto versions = [this] { return std::pair(Widget::LayoutVersion(), GetObject().ChildrenVersion()); };
    if (mMeasuredFor == versions()) return;
    RowLayout::RefreshAll(GetObject());
    mMeasuredFor = versions();

    const auto bounds = mContent ? std::optional(AreaIn(GetObject(), mContent->GetObject(), mContent->Area()))
                                 : ContentBounds(GetObject());
    mRange = {};
    if (!bounds) return;
    const int axis = IndexOf(mDirection);
    const float reach = Size()[axis] / 2 - mPadding;
    const float lowEdgesMeet = -reach - bounds->Min[axis];
    const float highEdgesMeet = reach - bounds->Max[axis];
    const float start = glm::mix(lowEdgesMeet, highEdgesMeet, FractionOf(mStart)[axis]);
    mRange = highEdgesMeet < lowEdgesMeet ? Range{highEdgesMeet, lowEdgesMeet, start} : Range{start, start, start};
}

void ScrollView::FollowFinger(float seconds) {
    const float dragged = std::exchange(mDragged, 0);
    const float wanted = Offset() + dragged;
    const float excess = wanted - mRange.Clamp(wanted);
    if (excess * dragged > 0) {
        // Past the end the contents follow less and less.
        const float from = std::abs(excess) > std::abs(dragged) ? Offset() : mRange.Clamp(wanted);
        const float limit = mRange.Clamp(wanted) + std::copysign(mOverscroll, excess);
        SetOffset(glm::mix(from, limit, Approach(kGive, std::abs(wanted - from))));
    } else {
        SetOffset(wanted);
    }
    if (seconds > 0) mSpeed = glm::mix(mSpeed, dragged / seconds, Approach(kSpeedResponse, seconds));
    if (!IsDown(mFinger)) LetGo();
}

void ScrollView::LetGo() {
    mMotion = EMotion::Gliding;
    const auto* snapper = GetObject().GetInChildren<CenterOnChild>();
    if (!snapper || !snapper->IsLive()) return;
    const float glideEnd = Offset() + mSpeed / kFriction;
    std::optional<float> nearest;
    for (const Object* child : snapper->GetObject().Children()) {
        if (!child->IsActiveSelf()) continue;
        const float offset = OffsetCentering(*child);
        if (!nearest || std::abs(offset - glideEnd) < std::abs(*nearest - glideEnd)) nearest = offset;
    }
    if (nearest) SpringToOffset(*nearest, kSnapStrength);
}

void ScrollView::Glide(float seconds) {
    const bool pastEnd = Offset() != mRange.Clamp(Offset());
    const float friction = pastEnd ? kFrictionPastEnd : kFriction;
    const float lost = mSpeed * Approach(friction, seconds);
    const float limited = std::clamp(Offset() + lost / friction, mRange.Least - mOverscroll, mRange.Most + mOverscroll);
    SetOffset(limited);
    mSpeed -= lost;
    if (std::abs(mSpeed) < kSlowestGlide) mMotion = EMotion::Resting;
}

void ScrollView::Spring(float seconds) {
    // Clamped here and not when it is set, because the contents may arrive after the call.
    const float goal = mRange.Clamp(mGoal);
    const float offset = glm::mix(Offset(), goal, Approach(mStrength, seconds));
    const bool arrived = std::abs(goal - offset) < kArrivalDistance;
    SetOffset(arrived ? goal : offset);
    if (arrived) mMotion = EMotion::Resting;
}

void ScrollView::SpringToOffset(float offset, float strength) {
    mMotion = EMotion::Springing;
    mGoal = offset;
    mStrength = strength;
}

float ScrollView::OffsetCentering(const Object& content) const {
    return -AreaIn(GetObject(), content, Rect{}).Min[IndexOf(mDirection)];
}

float ScrollView::Offset() const {
    return OffsetAt(GetObject().LocalPosition());
}

float ScrollView::OffsetAt(Vec2 localPosition) const {
    const int axis = IndexOf(mDirection);
    const float scale = GetObject().LocalScale()[axis];
    const Vec2 home = mHome.value_or(GetObject().LocalPosition());
    return scale != 0 ? (localPosition - home)[axis] / scale : 0;
}

void ScrollView::SetOffset(float offset) {
    const int axis = IndexOf(mDirection);
    Vec3 position = GetObject().LocalPosition();
    if (!mHome) mHome = position;
    position[axis] = (*mHome)[axis] + offset * GetObject().LocalScale()[axis];
    if (position != GetObject().LocalPosition()) GetObject().SetLocalPosition(position);
}

REGISTER_COMPONENT(CenterOnChild);

void CenterOnChild::CenterOn(const Object& content) const {
    if (auto* view = GetObject().GetInParents<ScrollView>()) view->CenterOn(content, kSnapStrength);
}

}  // namespace brisolet::ui
