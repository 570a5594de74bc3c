/*
 * Queues what the host reports between frames and turns it into one steady state per frame. Keys,
 * text and wheel turns gather in `gComing`, which `BeginFrame` moves into `gCurrent`, while touch
 * events are replayed in order onto `gTouches`. Events that a touch can't take yet stay queued for
 * the next frame.
 */
#include "engine/input.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace brisolet {
namespace {

struct TouchEvent {
    int Finger;
    ETouchPhase Phase;
    Vec2 Position;
};

struct Events {
    std::vector<EKey> Keys;
    std::string Text;
    Vec2 Wheel{0};
};

std::vector<TouchEvent> gTouchEvents;
std::vector<Touch> gTouches;
Events gComing;
Events gCurrent;
std::string gComposition;
Vec2 gWheelPosition{0};

bool IsLifted(ETouchPhase phase) {
    return phase == ETouchPhase::Ended || phase == ETouchPhase::Cancelled;
}

/// False when the event has to wait: a finger begins or lifts at most once a frame, so no tap is lost.
bool Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(gTouches, event.Finger, &Touch::FingerId);
    if (touch == gTouches.end()) {
        // A move or lift of a finger that isn't listed is used up without effect.
        if (event.Phase == ETouchPhase::Began) gTouches.push_back({event.Finger, event.Phase, event.Position});
        return true;
    }
    // A down, move and up reported between two frames show as Began in the first frame; the move
    // and the lift are both applied in the second.
    if (touch->Phase == ETouchPhase::Began || IsLifted(touch->Phase)) return false;
    if (IsLifted(event.Phase)) {
        touch->Phase = event.Phase;
    } else if (event.Position != touch->Position) {
        touch->Phase = ETouchPhase::Moved;
        // Several moves in one frame add up, each measured from where the one before left the
        // finger.
        touch->Delta += event.Position - std::exchange(touch->Position, event.Position);
    }
    return true;
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return gTouches;
}

std::span<const EKey> Input::Keys() {
    return gCurrent.Keys;
}

bool Input::WasPressed(EKey key) {
    return std::ranges::find(gCurrent.Keys, key) != gCurrent.Keys.end();
}

const std::string& Input::TypedText() {
    return gCurrent.Text;
}

const std::string& Input::Composition() {
    return gComposition;
}

Vec2 Input::Wheel() {
    return gCurrent.Wheel;
}

Vec2 Input::WheelPosition() {
    return gWheelPosition;
}

void Input::TouchDown(int finger, Vec2 position) {
    gTouchEvents.push_back({finger, ETouchPhase::Began, position});
}

void Input::TouchMove(int finger, Vec2 position) {
    gTouchEvents.push_back({finger, ETouchPhase::Moved, position});
}

void Input::TouchUp(int finger) {
    gTouchEvents.push_back({finger, ETouchPhase::Ended, {}});
}

void Input::CancelTouches() {
    // Clearing first means that a touch still waiting to begin never appears.
    gTouchEvents.clear();
    for (const Touch& touch : gTouches) gTouchEvents.push_back({touch.FingerId, ETouchPhase::Cancelled, {}});
}

void Input::PressKey(EKey key) {
    gComing.Keys.push_back(key);
}

void Input::Type(std::string_view text) {
    gComing.Text += text;
    gComposition.clear();
}

void Input::Compose(std::string_view text) {
    gComposition = text;
}

void Input::TurnWheel(Vec2 notches, Vec2 position) {
    gComing.Wheel += notches;
    gWheelPosition = position;
}

void Input::BeginFrame() {
    gCurrent = std::exchange(gComing, {});
    std::erase_if(gTouches, [](const Touch& touch) { return IsLifted(touch.Phase); });
    // `Delta` is left out here and so goes back to 0.
    for (Touch& touch : gTouches) touch = {touch.FingerId, ETouchPhase::Stationary, touch.Position};

    size_t waiting = 0;
    for (const TouchEvent& event : gTouchEvents) {
        // Moves the waiting events to the front in place. `waiting` never passes the event being
        // read, so their order is kept.
        if (!Apply(event)) gTouchEvents[waiting++] = event;
    }
    gTouchEvents.resize(waiting);
}

}  // namespace brisolet
