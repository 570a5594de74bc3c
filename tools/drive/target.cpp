/*
 * Finds the objects that commands name, and tells whether and where they are on the screen.
 * Target::Read gives words that start with a registered keyword to that kind's reader and treats
 * others as a path. A path is resolved from a window, the HUD or a scene object down through the
 * children, and a handler name can then pick a control bound below. Since a Target keeps a
 * function and not a pointer, each Find searches the objects as they are now.
 */
#include "drive/target.h"

#include <span>

#include "engine/core/strings.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/scene.h"
#include "ui/handlers.h"
#include "ui/objects.h"
#include "ui/root.h"
#include "ui/touch.h"

namespace brisolet::drive {
namespace {

using Path = std::span<const std::string_view>;

// Made on first use, because TargetKind objects in other files may register before this file's own
// statics exist.
StringMap<std::function<Target(Arguments&)>>& Kinds() {
    static StringMap<std::function<Target(Arguments&)>> kinds;
    return kinds;
}

/// The first of the candidates that is shown, or else the first.
Object* Best(const std::vector<Object*>& candidates) {
    const auto shown = std::ranges::find_if(candidates, IsShown);
    return shown != candidates.end() ? *shown : candidates.empty() ? nullptr : candidates.front();
}

void CollectAt(Object& from, Path path, std::vector<Object*>& found) {
    if (path.empty()) return found.push_back(&from);
    const std::string_view name = path.front();
    int activeCount = 0;
    for (Object* child : from.Children()) {
        // The counter moves only for active children: if the first of four is inactive, "#0" is
        // the second and "#2" the fourth.
        const bool isAtIndex = child->IsActiveSelf() && name == fmt::format("#{}", activeCount++);
        // The search follows every match, so one path can find several objects, and Best chooses
        // among them at the end.
        if (isAtIndex || name == "*" || name == child->Name()) CollectAt(*child, path.subspan(1), found);
    }
}

Object* FindTop(std::string_view name, bool inScene) {
    if (inScene) return Scene::Find(name);
    if (name == "HUD") return ui::Root::Current() ? ui::Root::Current()->Find(name) : nullptr;
    // The newest, because an older one of that name is on its way out.
    Object* window = nullptr;
    for (Object* child : WindowLayer() ? WindowLayer()->Children() : std::vector<Object*>()) {
        if (child->Name() == name) window = child;
    }
    return window;
}

void CollectBoundTo(std::string_view handler, const Object& under, std::vector<Object*>& found) {
    for (const auto* source : under.GetAllInChildren<ui::BindingSource>()) {
        for (const ui::Binding& binding : source->Bindings()) {
            // What is found is the control that sends the event, not the object that holds the
            // binding.
            if (binding.Name == handler) found.push_back(binding.Sender);
        }
    }
}

Object* FindNamed(std::string_view text) {
    // "ShopWnd/List/#0:OnBuy" splits into the path ShopWnd, List, #0 and the handler OnBuy.
    // Without a colon this is npos, and the substr below then keeps the whole text.
    const size_t colon = text.rfind(':');
    const bool inScene = text.starts_with('/');
    const auto names = Split(text.substr(0, colon).substr(inScene ? 1 : 0), '/');
    std::vector<Object*> found;
    if (Object* top = FindTop(names.front(), inScene)) CollectAt(*top, Path(names).subspan(1), found);
    if (colon == text.npos) return Best(found);
    std::vector<Object*> controls;
    for (const Object* object : found) CollectBoundTo(text.substr(colon + 1), *object, controls);
    // A colon with nothing after it names no handler and finds nothing.
    return colon + 1 < text.size() ? Best(controls) : nullptr;
}

}  // namespace

Target Target::Read(Arguments& arguments) {
    std::string word = arguments.Word();
    // A keyword wins over a window of the same name.
    const auto kind = Kinds().find(word);
    return kind != Kinds().end() ? kind->second(arguments) : Named(std::move(word));
}

Target Target::Named(std::string text) {
    // The function owns its copy of the text, so it still works after the command's arguments are
    // gone.
    return {text, [text] { return FindNamed(text); }};
}

Object& Target::Require() const {
    Object* object = Find();
    if (!object) throw CommandError(Text + " does not exist");
    return *object;
}

TargetKind::TargetKind(std::string_view keyword, std::function<Target(Arguments&)> read) {
    Kinds().emplace(keyword, std::move(read));
}

Object* WindowLayer() {
    return ui::Root::Current() ? ui::Root::Current()->Find("UI") : nullptr;
}

bool IsShown(const Object* object) {
    if (!object || !object->IsActive()) return false;
    // The walk starts at the object itself and goes up to the root, as a parent with no opacity or
    // a flat scale hides all it holds.
    for (; object; object = object->Parent()) {
        if (object->Opacity() == 0 || object->LocalScale().x == 0 || object->LocalScale().y == 0) return false;
    }
    return true;
}

Rect ScreenBoxOf(const Object& object) {
    // The touch area comes first, then the object's own bounds; meshes are measured only when it
    // has neither.
    if (const auto area = ui::TouchRouter::TouchAreaOf(object)) return DrawList::ScreenBounds(object, *area);
    if (const auto area = ui::LocalBounds(object)) return DrawList::ScreenBounds(object, *area);
    std::optional<Rect> box;
    for (Drawable* drawable : object.GetAllInChildren<Drawable>()) {
        if (!drawable->IsLive()) continue;
        for (const Vec2 corner : drawable->CurrentMesh().Positions) {
            // Each corner is placed by the object of its own drawable, as children may be moved or
            // scaled differently, and the box grows to take it in.
            const Rect point = DrawList::ScreenBounds(drawable->GetObject(), {corner, corner});
            box = box ? box->Union(point) : point;
        }
    }
    return box.value_or(DrawList::ScreenBounds(object, {}));
}

}  // namespace brisolet::drive
