// A player who does anything at any moment.

#include <nlohmann/json.hpp>

#include <map>

#include "drive/bot/bot.h"
#include "drive/tap.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/scene.h"
#include "level/game_level.h"
#include "shell/window/window.h"
#include "ui/handlers.h"
#include "ui/touch.h"

namespace brisolet::drive {
namespace {

/// A screen that is still there after so many events can't be left.
constexpr int kPatience = 4000;
constexpr int kFingers = 3;
// After this many misses, PointOnControl settles for a random point.
constexpr int kAimingTries = 30;
constexpr double kBotTapsPerSecond = 3;

/// The scene and its windows. Message boxes don't count: the back key brings one up on any screen.
std::vector<std::string> CurrentScreen() {
    std::vector<std::string> names = {Scene::Name()};
    for (const auto& window : WindowSlot::OpenWindows()) {
        const Object& object = window->GetObject();
        if (object.IsActive() && object.Name() != "MessageWnd") names.push_back(object.Name());
    }
    return names;
}

// Collects the active objects that have a binding source. A hidden object ends the walk, so
// nothing beneath it is listed.
void AddBoundControls(const Object& object, std::vector<const Object*>& controls) {
    if (!object.IsActiveSelf()) return;
    if (object.Get<ui::BindingSource>()) controls.push_back(&object);
    for (const Object* child : object.Children()) AddBoundControls(*child, controls);
}

// An object with both a collider and a binding source is listed twice and so is drawn twice as
// often. The pointers are good only until the next frame, which is why the list is built afresh
// for each aim.
std::vector<const Object*> Controls() {
    std::vector<const Object*> controls;
    for (const BoxCollider* collider : BoxCollider::AllLive()) controls.push_back(&collider->GetObject());
    for (const Object* top : Scene::TopObjects()) AddBoundControls(*top, controls);
    return controls;
}

class Monkey {
public:
    Monkey(Session& session, uint64_t seed) : mSession(session), mRandom(seed) {}

    // Does one thing, picked with a chance in proportion to its weight. Hold calls it again while
    // its finger is down.
    void Act() {
        static constexpr struct {
            int Weight;
            void (Monkey::*Do)();
        } kHabits[] = {
            {500, &Monkey::TapControl},  {150, &Monkey::TapAnywhere}, {80, &Monkey::TapTwice},
            {60, &Monkey::TapTwoAtOnce}, {100, &Monkey::Drag},        {20, &Monkey::Hold},
            {20, &Monkey::TurnWheel},    {15, &Monkey::Type},         {15, &Monkey::PressBack},
            {15, &Monkey::Pause},        {10, &Monkey::JumpClock},    {12, &Monkey::Wait},
            {6, &Monkey::LetBotPlay},    {60, &Monkey::HeadForLevel},
        };
        int total = 0;
        for (const auto& habit : kHabits) total += habit.Weight;
        // The weights add up to 1063, and the upper bound is left out, so the draw is 0 to 1062. A
        // draw of 700 falls to 200 after TapControl, to 50 after TapAnywhere and to -30 at
        // TapTwice, which is run. The sum is worked out here, so a habit can be added or
        // reweighted in the table alone.
        int draw = mRandom.Range(0, total);
        for (const auto& habit : kHabits) {
            draw -= habit.Weight;
            if (draw < 0) return (this->*habit.Do)();
        }
    }

private:
    bool OneIn(int count) { return mRandom.Range(0, count) == 0; }
    // The bound is exclusive, so each index can come up; an empty list has no valid one, and
    // callers must rule it out.
    auto OneOf(const auto& choices) { return choices[mRandom.Range(0, int(std::size(choices)))]; }
    // The + 1 makes `most` itself possible: 3 gives one, two or three frames.
    void RunFramesUpTo(int most) { mSession.RunFrames(mRandom.Range(1, most + 1)); }

    // Braces evaluate from left to right, unlike a call's arguments, so one seed gives the same
    // point with any compiler.
    Vec2 AnyPoint() { return {mRandom.Range(0.f, Screen::Size().x), mRandom.Range(0.f, Screen::Size().y)}; }
    // Draws controls until the middle of one can be touched. If none is found, a random point
    // serves, so there is always something to tap.
    Vec2 PointOnControl() {
        const auto controls = Controls();
        for (int tries = 0; tries < kAimingTries && !controls.empty(); ++tries) {
            const Object* control = OneOf(controls);
            const Rect box = IsShown(control) ? ScreenBoxOf(*control) : Rect{};
            const Vec2 point = box.Center();
            // A hidden control has the empty box and is skipped. Clamping changes a point that
            // lies outside the window, so the inequality means off screen.
            if (box.IsEmpty() || point != glm::clamp(point, Vec2(0), Screen::Size())) continue;
            const Object* taker = ui::TouchRouter::Pick(point);
            // Refuses a control that something else covers. No taker at all is accepted, as the
            // touch may still reach an object that the UI doesn't handle.
            if (!taker || taker->IsUnder(*control)) return point;
        }
        return AnyPoint();
    }

    void TapAt(Vec2 point) {
        TouchAndLift(mSession, point);
        RunFramesUpTo(3);
    }
    void TapControl() { TapAt(PointOnControl()); }
    void TapAnywhere() { TapAt(AnyPoint()); }
    void TapTwice() {
        // Chosen once, so the second tap hits the same spot even if the first has put another
        // control there.
        const Vec2 point = PointOnControl();
        TapAt(point);
        TapAt(point);
    }
    void TapTwoAtOnce() {
        // No frame runs between the two touches, so the game gets both at once, as it does the two
        // lifts.
        for (const int finger : {0, 1}) Input::TouchDown(finger, PointOnControl());
        mSession.RunFrames();
        for (const int finger : {0, 1}) Input::TouchUp(finger);
        mSession.RunFrames();
    }
    void Drag() {
        Input::TouchDown(0, OneIn(2) ? PointOnControl() : AnyPoint());
        // Frames run between touch, move and lift, so that the game sees three separate steps.
        mSession.RunFrames();
        Input::TouchMove(0, AnyPoint());
        RunFramesUpTo(3);
        Input::TouchUp(0);
        mSession.RunFrames();
    }
    /// Does something else while a finger rests on a control.
    void Hold() {
        // The highest finger, 2, rests here because Drag uses 0 and TapTwoAtOnce 0 and 1.
        Input::TouchDown(kFingers - 1, PointOnControl());
        mSession.RunFrames();
        Act();
        Input::TouchUp(kFingers - 1);
        mSession.RunFrames();
    }
    void TurnWheel() {
        // From -5 to 5 notches, 0 included.
        Input::TurnWheel(Vec2(0, mRandom.Range(-5, 6)), AnyPoint());
        mSession.RunFrames();
    }
    void Type() {
        static constexpr const char* kTexts[] = {"a", "0123456789", "[b]{0}%s", "兑换", " ", "\"\\&="};
        static constexpr EKey kKeys[] = {EKey::Backspace, EKey::Delete, EKey::Enter, EKey::Left, EKey::Home};
        Input::Type(OneOf(kTexts));
        Input::PressKey(OneOf(kKeys));
        mSession.RunFrames();
    }
    /// Mostly twice, which takes back the question whether to quit; otherwise few runs would last.
    void PressBack() {
        for (int presses = OneIn(20) ? 1 : 2; presses > 0; --presses) {
            Input::PressKey(EKey::Back);
            RunFramesUpTo(3);
        }
    }
    void Pause() {
        Engine::SetPaused(true);
        mSession.RunFrames();
        // Half of the pauses also move the clock, as when a player comes back to the game much
        // later.
        if (OneIn(2)) JumpClock();
        // The pause is lifted here whatever was drawn, so that later events don't meet a stopped
        // engine.
        Engine::SetPaused(false);
        mSession.RunFrames();
    }
    void JumpClock() {
        // From 72 seconds (0.02 hours) to forty days. One jump in four goes backwards.
        static constexpr double kHours[] = {0.02, 0.5, 3, 24, 8 * 24, 40 * 24};
        const double hours = OneOf(kHours);
        mSession.MoveClock(hours * 3600 * (OneIn(4) ? -1 : 1));
        mSession.RunFrames();
    }
    void Wait() { RunFramesUpTo(3 * Session::kFramesPerSecond); }
    /// Left to chance, it would spend its life in the shops.
    void HeadForLevel() {
        // In order of preference: start a level, open the choice of levels, close what is open.
        // The first control that exists and can be reached is tapped, and with none a random
        // control is.
        std::vector<std::string> signposts = {"LevelWnd:OnClickButtonStart", "InGameMainWnd:OnClickButtonLevel"};
        for (const std::string& name : CurrentScreen()) signposts.push_back(name + ":OnClickButtonClose");
        for (const std::string& signpost : signposts) {
            const Object* control = Target::Named(signpost).Find();
            if (const auto point = control ? ReachablePoint(*control) : std::nullopt) return TapAt(*point);
        }
        TapControl();
    }
    /// Chance alone wins no level, and so would never see what follows a win.
    void LetBotPlay() {
        // Outside a level the turn goes into reaching one, so it isn't lost.
        if (!GameLevel::Instance) return HeadForLevel();
        try {
            Play(mSession, kBotTapsPerSecond, mRandom.Range(5, 120));
        } catch (const CommandError&) {
            // It may have been called to a level that is paused, over or past saving.
        }
    }

    Session& mSession;
    RandomStream mRandom;
};

void RunMonkey(Session& session, Arguments& arguments, Json& answer) {
    const int wanted = arguments.Integer();
    // Without SEED the seed is 1, so plain runs draw the same numbers each time.
    Monkey monkey(session, arguments.IntegerOr(1));
    std::map<std::string, int> seen;
    std::vector<std::string> screen;
    int events = 0;
    // Quitting ends the run early without an error; `events` then tells how many were done.
    for (int lastChange = 0; events < wanted && !Engine::IsQuitting(); ++events) {
        monkey.Act();
        // `screen` starts empty and CurrentScreen holds at least the scene's name, so the first
        // event always counts as a change.
        if (auto now = CurrentScreen(); now != screen) {
            screen = std::move(now);
            lastChange = events;
            // Counts changes of screen and not events. If a window opens over the scene, the
            // scene's name is counted again along with the window's.
            for (const std::string& name : screen) ++seen[name];
        }
        // After a change at event 10, event 4011 is the first to throw.
        if (events - lastChange > kPatience) throw CommandError("can't leave " + Json(screen).dump());
    }
    answer["events"] = events;
    answer["seen"] = seen;
}

const Command kMonkey("monkey EVENTS [SEED]", RunMonkey);

}  // namespace
}  // namespace brisolet::drive
