#include "drive/tap.h"

#include "engine/draw/draw_list.h"
#include "engine/input.h"
#include "engine/scene/box_collider.h"
#include "ui/controls/button.h"
#include "ui/layout/scroll_view.h"

namespace brisolet::drive {
namespace {

constexpr int kPatienceFrames = 10 * Session::kFramesPerSecond;
constexpr int kFramesAfterTap = 3;
/// Out of the way of the fingers that scripts put down by hand.
constexpr int kFinger = 9;
constexpr int kDragFrames = 4;
/// The finger rests this long before it lifts, so that the view doesn't glide on.
constexpr int kRestFrames = 12;

/// Points spread over a box, from its middle outwards.
std::vector<Vec2> PointsOver(const Rect& box) {
    if (box.IsEmpty()) return {};
    constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    std::vector<Vec2> points;
    for (const float x : kShares) {
        for (const float y : kShares) points.push_back(glm::mix(box.Min, box.Max, Vec2(x, y)));
    }
    std::ranges::stable_sort(points, {}, [&](Vec2 point) { return glm::distance(point, box.Center()); });
    return points;
}

Rect VisiblePartOf(const Object& object) {
    return ScreenBoxOf(object).Intersection(DrawList::VisibleArea(object));
}

/// What gets a touch at that point: the UI before the scene.
const Object* TakerAt(Vec2 point) {
    if (const Object* taker = ui::TouchRouter::Pick(point)) return taker;
    const BoxCollider* collider = BoxCollider::Pick(point);
    return collider ? &collider->GetObject() : nullptr;
}

/// An object that takes no touches itself is reached through what it holds, or through the button that it is part of.
bool Reaches(const Object* taker, const Object& object) {
    if (!taker || ui::TouchRouter::TouchAreaOf(object)) return taker == &object;
    return taker->IsUnder(object) || (object.IsUnder(*taker) && taker->Get<ui::Button>());
}

std::string Obstacle(const Object* object) {
    if (!object) return "does not exist";
    if (!IsShown(object)) return "is hidden";
    if (ScreenBoxOf(*object).IsEmpty()) return "has no area";
    const Rect visible = VisiblePartOf(*object);
    if (visible.IsEmpty()) return "is out of view";
    const Object* taker = TakerAt(visible.Center());
    return taker && DrawList::IsInFront(*taker, *object) ? "is covered by " + taker->Path() : "takes no touches";
}

void Drag(Session& session, Vec2 from, Vec2 to) {
    Input::TouchDown(kFinger, from);
    session.RunFrames();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Input::TouchMove(kFinger, glm::mix(from, to, float(frame) / kDragFrames));
        session.RunFrames();
    }
    session.RunFrames(kRestFrames);
    Input::TouchUp(kFinger);
    session.RunFrames();
}

/// Makes one drag that brings the object nearer the middle of its scroll view. False if none can be made now.
bool ScrollTowards(Session& session, const Object& object) {
    const auto* view = object.Parent() ? object.Parent()->GetInParents<ui::ScrollView>() : nullptr;
    if (!view || view->IsMoving()) return false;
    const Rect window = DrawList::VisibleArea(view->GetObject());
    const int axis = ui::IndexOf(view->Direction());
    Vec2 way{0};
    way[axis] = (window.Center() - ScreenBoxOf(object).Center())[axis];

    auto grips = PointsOver(window);
    std::ranges::stable_sort(grips, {}, [&](Vec2 grip) { return glm::dot(grip, way); });
    for (const Vec2 grip : grips) {
        const Object* taker = ui::TouchRouter::Pick(grip);
        if (!taker || taker->GetInParents<ui::ScrollView>() != view) continue;
        const Vec2 end = glm::clamp(grip + way, Vec2(0), Screen::Size());
        // A shorter one might count as a click on whatever was gripped.
        if (glm::distance(grip, end) < 2 * ui::TouchRouter::kDragDistance * Screen::Scale()) return false;
        Drag(session, grip, end);
        return true;
    }
    return false;
}

const Command kTap("tap TARGET",
                   [](Session& session, Arguments& arguments, Json&) { Tap(session, Target::Read(arguments)); });

}  // namespace

std::optional<Vec2> ReachablePoint(const Object& object) {
    if (!IsShown(&object)) return std::nullopt;
    for (const Vec2 point : PointsOver(VisiblePartOf(object))) {
        if (Reaches(TakerAt(point), object)) return point;
    }
    return std::nullopt;
}

void TouchAndLift(Session& session, Vec2 screenPoint) {
    Input::TouchDown(kFinger, screenPoint);
    session.RunFrames();
    Input::TouchUp(kFinger);
}

void Tap(Session& session, const Target& target) {
    for (int waited = 0; waited < kPatienceFrames; ++waited) {
        const Object* object = target.Find();
        if (const auto point = object ? ReachablePoint(*object) : std::nullopt) {
            TouchAndLift(session, *point);
            return session.RunFrames(kFramesAfterTap);
        }
        if (IsShown(object) && ScrollTowards(session, *object)) waited += kDragFrames + kRestFrames;
        session.RunFrames();
    }
    throw CommandError(target.Text + " " + Obstacle(target.Find()));
}

}  // namespace brisolet::drive
