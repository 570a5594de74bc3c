/*
 * Each SDL event is sorted by type and handed on to Input: keys and text directly, mouse and touch
 * by way of a small table of slots. Press claims the lowest free slot for a pointer, Move and
 * Release look that slot up again, and Release frees it. The engine therefore sees slot numbers
 * from 0 to 3 and none of SDL's own ids. Positions become screen points on the way.
 */
#include "desktop/window/sdl_input.h"

#include <algorithm>
#include <map>

#include "desktop/ports/c_pointer.h"
#include "engine/draw/screen.h"
#include "engine/input.h"

namespace brisolet {
namespace {

// SDL reserves this touch id for the mouse, so the mouse can hold a slot without being mistaken
// for a finger.
constexpr std::pair<SDL_TouchID, SDL_FingerID> kMouse{SDL_MOUSE_TOUCHID, 0};

/// From a share of the window, counted from its top left.
Vec2 ToScreenPoint(Vec2 share) {
    // The vertical axis is flipped: a share of (0.25, 0.25) lands a quarter of the way across and
    // three quarters of the way up.
    return Vec2(share.x, 1 - share.y) * Screen::Size();
}

void Paste() {
    if (const CPointer<char, SDL_free> text(SDL_GetClipboardText()); text) Input::Type(text.get());
}

void TakeKey(const SDL_KeyboardEvent& event) {
    static const std::map<SDL_Keycode, EKey> kKeys = {
        {SDLK_ESCAPE, EKey::Back},   {SDLK_AC_BACK, EKey::Back}, {SDLK_BACKSPACE, EKey::Backspace},
        {SDLK_DELETE, EKey::Delete}, {SDLK_RETURN, EKey::Enter}, {SDLK_KP_ENTER, EKey::Enter},
        {SDLK_LEFT, EKey::Left},     {SDLK_RIGHT, EKey::Right},  {SDLK_HOME, EKey::Home},
        {SDLK_END, EKey::End},
    };
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) && SDL_IsTextInputActive()) return Paste();
    const auto found = kKeys.find(event.keysym.sym);
    // A back key that is held down would open and close the quit box over and over.
    if (found != kKeys.end() && !(event.repeat && found->second == EKey::Back)) Input::PressKey(found->second);
}

}  // namespace

void SdlInput::Take(const SDL_Event& event, Vec2 windowSize) {
    // Mouse positions are in window units and must be divided by the window's size. SDL already
    // gives finger positions as shares.
    const auto atMouse = [&](int x, int y) { return ToScreenPoint(Vec2(x, y) / windowSize); };
    const auto finger = [&] { return Pointer(event.tfinger.touchId, event.tfinger.fingerId); };
    const auto atFinger = [&] { return ToScreenPoint({event.tfinger.x, event.tfinger.y}); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Press(kMouse, atMouse(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Release(kMouse, atMouse(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: Move(kMouse, atMouse(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            Input::TurnWheel({event.wheel.preciseX, event.wheel.preciseY},
                             atMouse(event.wheel.mouseX, event.wheel.mouseY));
            break;
        case SDL_FINGERDOWN:
            // A touch pad's fingers are no places on the screen.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) <= SDL_TOUCH_DEVICE_DIRECT) Press(finger(), atFinger());
            break;
        // Motion and release need no check of the device: a touch pad's finger was not pressed, so
        // it holds no slot and is ignored.
        case SDL_FINGERMOTION: Move(finger(), atFinger()); break;
        case SDL_FINGERUP: Release(finger(), atFinger()); break;
        case SDL_KEYDOWN: TakeKey(event.key); break;
        case SDL_TEXTINPUT: Input::Type(event.text.text); break;
        case SDL_TEXTEDITING: Input::Compose(event.edit.text); break;
        default: break;
    }
}

void SdlInput::CancelTouches() {
    // Once the slots are empty, a late move or release finds no slot and does nothing until its
    // pointer is pressed again.
    mFingers = {};
    Input::CancelTouches();
}

std::optional<int> SdlInput::FingerOf(std::optional<Pointer> pointer) const {
    // Searching for an empty optional finds the lowest free slot, which is how Press uses this.
    const auto found = std::ranges::find(mFingers, pointer);
    return found != mFingers.end() ? std::optional(int(found - mFingers.begin())) : std::nullopt;
}

void SdlInput::Press(Pointer pointer, Vec2 position) {
    const auto free = FingerOf(std::nullopt);
    // A fifth pointer is ignored while four are down, and a pointer that already holds a slot gets
    // no second one.
    if (!free || FingerOf(pointer)) return;
    mFingers[*free] = pointer;
    Input::TouchDown(*free, position);
}

void SdlInput::Move(Pointer pointer, Vec2 position) {
    if (const auto finger = FingerOf(pointer)) Input::TouchMove(*finger, position);
}

void SdlInput::Release(Pointer pointer, Vec2 position) {
    const auto finger = FingerOf(pointer);
    if (!finger) return;
    // TouchUp takes no position, so the finger is first moved to where it was lifted.
    Input::TouchMove(*finger, position);
    Input::TouchUp(*finger);
    mFingers[*finger].reset();
}

}  // namespace brisolet
