/*
 * Looks over everything shown on the screen and lists what is wrong with it, as the command
 * "check". Check walks down from the scene's top objects, FaultsOf runs the single tests on each
 * shown object, and each test adds plain sentences to one shared list. Overlaps concern several
 * objects at once and are added at the end. The command fails if the list is not empty.
 */
#include <nlohmann/json.hpp>

#include "drive/overlaps.h"
#include "drive/session.h"
#include "drive/target.h"
#include "engine/assets/assets.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "ui/controls/button.h"
#include "ui/handlers.h"
#include "ui/label.h"
#include "ui/layout/scroll_view.h"
#include "ui/sprite.h"
#include "ui/touch.h"

namespace brisolet::drive {
namespace {

using Faults = std::vector<std::string>;

// Text drawn below 70 % of its size is reported.
constexpr float kSmallestShrink = 0.7f;
/// In window pixels, for rounding.
constexpr float kEdgeTolerance = 1;

// A label that overflows is not also reported for shrinking, but missing glyphs and translations
// are looked for in either case.
void CheckLabel(const ui::Label& label, Faults& faults) {
    if (label.Overflows()) {
        faults.push_back(fmt::format("\"{}\" overflows its box", label.Text()));
    } else if (label.ShrinkFactor() < kSmallestShrink) {
        faults.push_back(fmt::format("\"{}\" had to shrink to {:.0f} %", label.Text(), label.ShrinkFactor() * 100));
    }
    if (const auto glyphs = label.MissingGlyphs(); !glyphs.empty()) faults.push_back("missing glyph " + glyphs);
    if (const auto key = label.UntranslatedKey()) faults.push_back(fmt::format("no translation for \"{}\"", *key));
}

void CheckPictures(const Object& object, Faults& faults) {
    for (const auto* sprite : object.GetAll<ui::Sprite>()) {
        if (sprite->IsPictureMissing()) faults.push_back(fmt::format("missing sprite \"{}\"", sprite->SpriteName()));
    }
    for (const auto* sprite : object.GetAll<SpriteRenderer>()) {
        const std::string& name = sprite->SpriteName();
        // A renderer without a sprite name is taken to show nothing on purpose.
        if (!name.empty() && !Assets::FindSprite(name)) faults.push_back(fmt::format("missing sprite \"{}\"", name));
    }
}

void CheckHandlers(const Object& object, Faults& faults) {
    for (const auto* source : object.GetAll<ui::BindingSource>()) {
        for (const ui::Binding& binding : source->Bindings()) {
            // Only a binding that names a handler and has no receiver is a fault; one without a
            // name asks for nothing.
            if (binding.Name.empty() || binding.Receiver) continue;
            faults.push_back(fmt::format("nothing answers {}", binding.Name));
        }
    }
}

/// A control that reaches past both edges is a backdrop, and meant to.
bool IsControlOutsideScreen(const Object& object) {
    if (!object.Get<ui::TouchListener>() || !ui::TouchRouter::TouchAreaOf(object)) return false;
    // What lies in a scroll view may be outside the screen until it is scrolled in.
    if (object.GetInParents<ui::ScrollView>()) return false;
    const Rect box = ScreenBoxOf(object);
    // Both say how far the box sticks out, negative while inside. On a screen 100 wide, a box from
    // -5 to 40 gives 5 and -60, which is a fault; one from -5 to 110 gives 5 and 10, a backdrop.
    const Vec2 before = -box.Min;
    const Vec2 beyond = box.Max - Screen::Size();
    return std::ranges::any_of(std::array{0, 1}, [&](int axis) {
        const auto [least, most] = std::minmax(before[axis], beyond[axis]);
        return most > kEdgeTolerance && least < -kEdgeTolerance;
    });
}

/// Every press answers at once, by a dip or by a sound; most controls do both.
void CheckPressAnswers(const Object& object, Faults& faults) {
    const auto* button = object.Get<ui::Button>();
    // A button that is switched off or has no touch area cannot be pressed, so it owes no answer.
    if (!button || !button->IsInteractable() || !ui::TouchRouter::TouchAreaOf(object)) return;
    if (button->Sound().empty() && button->PressedScale() == 1) faults.push_back("a press neither dips nor sounds");
}

Faults FaultsOf(const Object& object) {
    Faults faults;
    CheckPressAnswers(object, faults);
    for (const auto* label : object.GetAll<ui::Label>()) CheckLabel(*label, faults);
    CheckPictures(object, faults);
    CheckHandlers(object, faults);
    if (IsControlOutsideScreen(object)) faults.push_back("control outside the screen");
    return faults;
}

void Check(Session&, Arguments&, Json& answer) {
    Faults faults;
    for (const Object* top : Scene::TopObjects()) {
        top->Visit([&](const Object& object) {
            // Hidden objects are skipped one by one, while the visit goes on.
            if (!IsShown(&object)) return;
            for (const std::string& fault : FaultsOf(object)) faults.push_back(object.Path() + ": " + fault);
        });
    }
    std::ranges::move(FindOverlaps(), std::back_inserter(faults));
    // Filled in before the throw, so that the answer holds the whole list while the error names
    // only the first fault.
    answer["faults"] = faults;
    if (!faults.empty()) throw CommandError(fmt::format("{} found, first {}", faults.size(), faults.front()));
}

const Command kCheck("check", Check);

}  // namespace
}  // namespace brisolet::drive
