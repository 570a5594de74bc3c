/*
 * Lets a script look at objects, wait for them and open a layout on its own. A command reads a
 * Target from its arguments and resolves it to an object. `get` and `tree` describe the present
 * frame without running another, and share AddContents, so both show the same fields. `wait`,
 * `gone` and `layout` run frames through the session, during which objects can appear or be
 * destroyed; code that spans frames therefore looks its object up again or holds a Handle.
 */
#include "drive/inspect.h"

#include <nlohmann/json.hpp>

#include "drive/target.h"
#include "engine/draw/sprite_renderer.h"
#include "ui/controls/slider.h"
#include "ui/controls/toggle.h"
#include "ui/label.h"
#include "ui/layout/scroll_view.h"
#include "ui/objects.h"
#include "ui/root.h"
#include "ui/sprite.h"
#include "ui/text/text_input.h"
#include "ui/tweens.h"

namespace brisolet::drive {
namespace {

constexpr double kDefaultWaitSeconds = 30;
constexpr double kStartSeconds = 0.5;
constexpr double kLongestSettleSeconds = 5;

/// x, y, width and height in whole window pixels from the top left.
Json RectOf(const Object& object) {
    const Rect box = ScreenBoxOf(object);
    // The box has y upwards, so its top left is Min.x with Max.y. In a window 750 high, a box from
    // (10, 600) to (110, 700) gives 10, 50, 100, 100. Corner and size are rounded apart, so their
    // sum can be a pixel off the true far edge.
    const glm::ivec2 corner = glm::round(FlipVertically({box.Min.x, box.Max.y}));
    const glm::ivec2 size = glm::round(box.Size());
    return {corner.x, corner.y, size.x, size.y};
}

/// A control's text is that of its first label.
void AddContents(const Object& object, Json& answer) {
    const auto* label = object.Get<ui::Button>() ? object.GetInChildren<ui::Label>() : object.Get<ui::Label>();
    if (label) answer["text"] = label->Text();
    // Later lines overwrite earlier ones: a text input's own text replaces that of a label, and a
    // toggle's state replaces a bar's value.
    if (const auto* input = object.Get<ui::TextInput>()) answer["text"] = input->Text();
    if (const auto* sprite = object.Get<ui::Sprite>()) answer["sprite"] = sprite->SpriteName();
    if (const auto* sprite = object.Get<SpriteRenderer>()) answer["sprite"] = sprite->SpriteName();
    // Four decimals, so 0.333333 is given as 0.3333 and a script can compare it exactly.
    if (const auto* bar = object.Get<ui::ProgressBar>()) answer["value"] = std::round(bar->Value() * 1e4) / 1e4;
    if (const auto* toggle = object.Get<ui::Toggle>()) answer["value"] = toggle->IsOn();
    if (const auto* button = object.Get<ui::Button>()) answer["interactable"] = button->IsInteractable();
}

void Get(Session&, Arguments& arguments, Json& answer) {
    const Object& object = Target::Read(arguments).Require();
    answer["shown"] = IsShown(&object);
    answer["rect"] = RectOf(object);
    // Set up front so that an object without active children answers with an empty list.
    answer["children"] = Json::array();
    for (const Object* child : object.Children()) {
        if (child->IsActiveSelf()) answer["children"].push_back(child->Name());
    }
    AddContents(object, answer);
}

// Writes the object's own line before those of its children, indented by two spaces a level. A
// hidden object gets one short line and its subtree is left out.
void AddTreeLines(const Object& object, int depth, Json& lines) {
    std::string line = std::string(2 * depth, ' ') + object.Name();
    if (!object.IsActiveSelf()) return lines.push_back(line + " (hidden)");
    Json contents = Json::object();
    AddContents(object, contents);
    line += " " + RectOf(object).dump();
    for (const auto& [key, value] : contents.items()) {
        // Strings go in without JSON quotes, other values as JSON.
        line += fmt::format(" {}={}", key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    for (const auto* source : object.GetAll<ui::BindingSource>()) {
        for (const ui::Binding& binding : source->Bindings()) {
            // Bindings are listed as `:NAME`; those without a name are left out.
            if (!binding.Name.empty()) line += fmt::format(" :{}", binding.Name);
        }
    }
    lines.push_back(line);
    for (const Object* child : object.Children()) AddTreeLines(*child, depth + 1, lines);
}

void Tree(Session&, Arguments& arguments, Json& answer) {
    const Object& object = Target::Read(arguments).Require();
    // `tree` starts as null, and the first push_back makes an array of it.
    AddTreeLines(object, 0, answer["tree"]);
}

void WaitFor(Session& session, Arguments& arguments, bool shown) {
    const Target target = Target::Read(arguments);
    const double seconds = arguments.NumberOr(kDefaultWaitSeconds);
    // The target is looked up on each check, so `wait` can name an object that doesn't exist yet,
    // and no pointer is kept from one frame to the next. A missing object counts as not shown,
    // which is what `gone` wants.
    if (session.RunUntil([&] { return IsShown(target.Find()) == shown; }, seconds)) return;
    // A second lookup tells a hidden object from one that isn't there.
    const auto state = !shown ? "is still shown" : target.Find() ? "is still hidden" : "does not exist";
    throw CommandError(fmt::format("{} {} after {} s", target.Text, state, seconds));
}

void ShowLayout(Session& session, Arguments& arguments, Json&) {
    // Outlives the command, so that the next `layout` can remove what this one opened. The handle
    // turns false if the object has been destroyed in the meantime.
    static Handle<Object> shown;
    const std::string name = arguments.Word();
    // Done before the new name is tried, so a `layout` that fails still takes the old one away.
    if (shown) shown->Destroy();
    // A game that is just starting may be about to bring its own layer.
    session.RunUntil(WindowLayer, kStartSeconds);
    Object* layer = WindowLayer();
    // If no window layer has turned up within half a second, the layout gets a new "UI" object
    // under the root instead.
    shown = ui::AddChild(layer ? *layer : Object::Create("UI", &ui::Root::GetOrCreate()), name);
    if (!shown) throw CommandError("there is no layout " + name);
    RunUntilSettled(session, shown);
    // The layout can close itself while RunUntilSettled runs frames, so the handle is tested
    // again.
    if (!shown) throw CommandError(name + " was closed before it had settled");
}

bool IsSettled(const Object& object) {
    // A tween that never finishes, such as a loop, doesn't count, or its object could never
    // settle.
    const auto playing = [](const ui::WidgetTween* tween) { return tween->IsLive() && tween->WillFinish(); };
    const auto moving = [](const ui::ScrollView* view) { return view->IsLive() && view->IsMoving(); };
    return std::ranges::none_of(object.GetAllInChildren<ui::WidgetTween>(), playing) &&
           std::ranges::none_of(object.GetAllInChildren<ui::ScrollView>(), moving);
}

const Command kGet("get TARGET", Get);
const Command kTree("tree TARGET", Tree);
const Command kWait("wait TARGET [SECONDS]",
                    [](Session& session, Arguments& arguments, Json&) { WaitFor(session, arguments, true); });
const Command kGone("gone TARGET [SECONDS]",
                    [](Session& session, Arguments& arguments, Json&) { WaitFor(session, arguments, false); });
const Command kLayout("layout NAME", ShowLayout);

}  // namespace

void RunUntilSettled(Session& session, Handle<Object> object) {
    // A window fills itself in its first frame.
    session.RunFrames(2);
    // The handle is tested before it is followed, since a frame may destroy the object; that ends
    // the wait as well. Running out of time isn't reported, so a caller can't take the object to
    // be at rest.
    session.RunUntil([&] { return !object || IsSettled(*object); }, kLongestSettleSeconds);
}

}  // namespace brisolet::drive
