// What a player does with fingers and keys. Each takes one frame.

#include "drive/session.h"
#include "engine/core/strings.h"
#include "engine/input.h"

namespace brisolet::drive {
namespace {

// The error text in ReadFinger spells out the numbers 0 to 3 and has to change along with this.
constexpr int kFingerCount = 4;

// Points in a script count from the top left, as in the `rect` of `get`; the engine's y runs
// upwards, hence the flip.
Vec2 ReadPoint(Arguments& arguments) {
    // x gets a statement of its own because C++ leaves the order of a call's arguments open. With
    // both reads in one call, x and y could change places.
    const double x = arguments.Number();
    return FlipVertically(Vec2(x, arguments.Number()));
}

int ReadFinger(Arguments& arguments) {
    const int finger = arguments.IntegerOr(0);
    if (finger < 0 || finger >= kFingerCount) throw CommandError("a finger is 0, 1, 2 or 3");
    return finger;
}

// Turns a plain input function into an Action. The frame runs after the input has been queued, and
// not at all if reading the arguments throws. The lambda copies the function pointer, so it can
// outlive this call.
Command::Action InOneFrame(void (*report)(Arguments&)) {
    return [report](Session& session, Arguments& arguments, Json&) {
        report(arguments);
        session.RunFrames();
    };
}

void Down(Arguments& arguments) {
    // The point is read before the finger, in the order of the words on the line; inside the call
    // that order wouldn't be certain.
    const Vec2 point = ReadPoint(arguments);
    Input::TouchDown(ReadFinger(arguments), point);
}

void Move(Arguments& arguments) {
    const Vec2 point = ReadPoint(arguments);
    Input::TouchMove(ReadFinger(arguments), point);
}

void Up(Arguments& arguments) {
    Input::TouchUp(ReadFinger(arguments));
}

void Wheel(Arguments& arguments) {
    const Vec2 point = ReadPoint(arguments);
    // The wheel turns vertically only; x is fixed at 0.
    Input::TurnWheel(Vec2(0, arguments.Number()), point);
}

void Back(Arguments&) {
    Input::PressKey(EKey::Back);
}

void Key(Arguments& arguments) {
    static const StringMap<EKey> kKeys = {
        {"backspace", EKey::Backspace}, {"delete", EKey::Delete}, {"enter", EKey::Enter}, {"left", EKey::Left},
        {"right", EKey::Right},         {"home", EKey::Home},     {"end", EKey::End},
    };
    const std::string name = arguments.Word();
    // Tested first so that an unknown name ends as a CommandError that repeats it, not as the
    // map's own exception.
    if (!kKeys.contains(name)) throw CommandError("unknown key " + name);
    Input::PressKey(kKeys.at(name));
}

void Type(Arguments& arguments) {
    // Words are joined by single spaces, so a longer run of spaces survives only inside double
    // quotes. At least one word is needed, though `""` will do.
    std::string text = arguments.Word();
    while (!arguments.IsEmpty()) text += " " + arguments.Word();
    Input::Type(text);
}

const Command kDown("down X Y [FINGER]", InOneFrame(Down));
const Command kMove("move X Y [FINGER]", InOneFrame(Move));
const Command kUp("up [FINGER]", InOneFrame(Up));
const Command kWheel("wheel X Y NOTCHES", InOneFrame(Wheel));
const Command kBack("back", InOneFrame(Back));
const Command kKey("key NAME", InOneFrame(Key));
const Command kType("type TEXT", InOneFrame(Type));

}  // namespace
}  // namespace brisolet::drive
