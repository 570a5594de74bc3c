/*
 * Routes touches and the wheel to the objects of the user interface. A press picks the frontmost
 * object under it and binds the finger to that target, which then gets the finger's drags, release
 * and click wherever it moves. Listeners on the target hear first, then those above it that ask
 * for their children's touches. The state of each finger lives in `mFingers` from its press until
 * the input after its release.
 */
#include "ui/touch.h"

#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/screen.h"
#include "engine/scene/box_collider.h"
#include "ui/widget.h"

namespace brisolet::ui {
namespace {

enum class EReach { Target, TargetAndAbove };

/// Tells the target's listeners, then those above it that hear their children, until one of them
/// answers true. A listener may destroy or rearrange any of it.
template <class Tell>
void TellListeners(Object& target, EReach reach, Tell tell) {
    // The listeners are gathered before any is called, because a call may change the tree being
    // walked.
    std::vector<Component*> listeners;
    for (Object* object = &target; object; object = reach == EReach::Target ? nullptr : object->Parent()) {
        for (Component* component : object->GetAll<Component>()) {
            const auto* listener = dynamic_cast<TouchListener*>(component);
            if (listener && (object == &target || listener->HearsChildren())) listeners.push_back(component);
        }
    }
    bool used = false;
    for (Component* component : listeners) {
        // Liveness is asked right before each call, since an earlier listener may have ended it.
        if (!used && component->IsLive()) RunGuarded([&] { used = tell(dynamic_cast<TouchListener&>(*component)); });
    }
}

void TellAll(Object& target, EReach reach, void (TouchListener::*hook)(const TouchEvent&), const TouchEvent& event) {
    TellListeners(target, reach, [&](TouchListener& listener) {
        (listener.*hook)(event);
        // Answering false keeps the event from being used up, so each live listener hears it.
        return false;
    });
}

bool TakesTouchAt(const Object& object, Vec2 screenPoint) {
    const auto area = TouchRouter::TouchAreaOf(object);
    if (!area) return false;
    // Parts that are clipped away can't be touched.
    const Rect shown = DrawList::ScreenBounds(object, *area).Intersection(DrawList::VisibleArea(object));
    return !shown.IsEmpty() && shown.Contains(screenPoint) &&
           area->Contains(TouchEvent{.Position = screenPoint}.In(object));
}

}  // namespace

Vec2 TouchEvent::In(const Object& object) const {
    const Camera* camera = Camera::Ui();
    // Without a UI camera every position maps to the origin.
    return camera ? Vec2(object.WorldToLocal(camera->ScreenToWorld(Position))) : Vec2(0);
}

Object* TouchRouter::Pick(Vec2 screenPoint) {
    if (!mCurrent) return nullptr;
    Object* front = nullptr;
    mCurrent->GetObject().Visit([&](Object& object) {
        if (!object.IsActive() || !TakesTouchAt(object, screenPoint)) return;
        if (!front || DrawList::IsInFront(object, *front)) front = &object;
    });
    return front;
}

std::optional<Rect> TouchRouter::TouchAreaOf(const Object& object) {
    if (const auto* collider = object.Get<BoxCollider>()) {
        // A collider decides alone: while it isn't live, the object takes no touch, whatever its
        // listeners say.
        return collider->IsLive() ? std::optional(collider->Area()) : std::nullopt;
    }
    for (const Component* component : object.GetAll<Component>()) {
        if (!component->IsLive()) continue;
        const auto* listener = dynamic_cast<const TouchListener*>(component);
        if (const auto area = listener ? listener->TouchArea() : std::nullopt) return area;
        const auto* widget = dynamic_cast<const Widget*>(component);
        // A blocking widget takes touches even without a listener, which keeps them from what lies
        // behind.
        if (widget && widget->Blocks) return widget->Area();
    }
    return std::nullopt;
}

bool TouchRouter::IsOverUi(const Touch& touch) {
    const Finger* finger = mCurrent ? mCurrent->FindFinger(touch.FingerId) : nullptr;
    // Settled at the press, so a finger that slides off the interface still counts as over it.
    return finger && finger->OverUi;
}

Object* TouchRouter::Hovered() {
    return mCurrent ? mCurrent->mHovered.Get() : nullptr;
}

void TouchRouter::OnInput() {
    // Lifted fingers stay until the next input so that `IsOverUi` can still answer for a touch
    // that has just ended.
    std::erase_if(mFingers, [](const Finger& finger) { return finger.Lifted; });
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == ETouchPhase::Began) {
            Press(touch);
        } else if (Finger* finger = FindFinger(touch.FingerId)) {
            Move(*finger, touch.Position);
            if (touch.Phase == ETouchPhase::Ended || touch.Phase == ETouchPhase::Cancelled) Release(*finger, touch);
        }
    }
    if (Input::Wheel() != Vec2(0)) TurnWheel();
}

void TouchRouter::Press(const Touch& touch) {
    // A finger whose end never arrived would otherwise leave a second entry with the same id.
    std::erase_if(mFingers, [&](const Finger& finger) { return finger.Id == touch.FingerId; });
    Object* target = Pick(touch.Position);
    mHovered = target;
    // A second finger on the same button would buy twice.
    const bool held = std::ranges::any_of(
        mFingers, [&](const Finger& finger) { return !finger.Lifted && finger.Target.Get() == target; });
    // A second finger on a held target gets no target and so triggers no hooks, but it still
    // counts as over the interface.
    mFingers.push_back({touch.FingerId, held ? nullptr : target, touch.Position, touch.Position, target != nullptr});
    if (target && !held) {
        TellAll(*target, EReach::TargetAndAbove, &TouchListener::OnTouchDown, {touch.FingerId, touch.Position});
    }
}

void TouchRouter::Move(Finger& finger, Vec2 position) {
    // Once set this stays set, so returning to the start doesn't turn a drag back into a click.
    finger.Dragging |= glm::distance(position, finger.Start) > kDragDistance * Screen::Scale();
    if (!finger.Dragging || position == finger.Last || !finger.Target) return;
    // `Last` stays at the start until dragging begins, so the first event carries the whole way:
    // if 3 pixels were too few and the next position is 20 away, it reports 20, divided by the
    // scale.
    const TouchEvent event{finger.Id, position, (position - std::exchange(finger.Last, position)) / Screen::Scale()};
    TellListeners(*finger.Target, EReach::TargetAndAbove,
                  [&](TouchListener& listener) { return listener.OnTouchDrag(event); });
}

void TouchRouter::Release(Finger& finger, const Touch& touch) {
    finger.Lifted = true;
    if (!finger.Target) return;
    const TouchEvent event{finger.Id, touch.Position};
    TellAll(*finger.Target, EReach::TargetAndAbove, &TouchListener::OnTouchUp, event);
    // The target is checked again because a listener may have destroyed it in `OnTouchUp`.
    if (finger.Dragging || touch.Phase == ETouchPhase::Cancelled || !finger.Target) return;
    // A dipped button may have shrunk from under the finger; only something that came in front stops the click.
    const Object* front = Pick(finger.Start);
    // Finding nothing there, or only something behind the target, lets the click through.
    if (front && front != finger.Target.Get() && DrawList::IsInFront(*front, *finger.Target)) return;
    // Unlike the other hooks, a click goes to the target alone, so a parent that hears its
    // children isn't clicked with them.
    TellAll(*finger.Target, EReach::Target, &TouchListener::OnTouchClick, event);
}

void TouchRouter::TurnWheel() {
    // The wheel has no bound target; each turn goes to whatever lies under the pointer, and the
    // first listener to answer true uses it up.
    if (Object* target = Pick(Input::WheelPosition())) {
        TellListeners(*target, EReach::TargetAndAbove,
                      [](TouchListener& listener) { return listener.OnWheel(Input::Wheel()); });
    }
}

TouchRouter::Finger* TouchRouter::FindFinger(int id) {
    const auto found = std::ranges::find(mFingers, id, &Finger::Id);
    // The pointer holds only until `mFingers` next changes, so it must not be kept.
    return found != mFingers.end() ? &*found : nullptr;
}

}  // namespace brisolet::ui
