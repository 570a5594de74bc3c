/*
 * Builds, copies, rearranges and destroys the scene tree, and wakes components as their objects
 * become active. Parents own their children, and new nodes start asleep, so a whole subtree can be
 * assembled before `RefreshActive` sets its flags and `Wake` runs hooks. Hooks may change the tree
 * again, so the code settles its own state first and walks snapshots or handles while they run.
 * Destroyed subtrees are handed to `FrameHooks`, which keeps their memory valid until it frees
 * them.
 */
#include "engine/scene/object.h"

#include "engine/motion/tween.h"
#include "engine/scene/frame_hooks.h"

namespace brisolet {
namespace {

/// Components whose object has just been shown or hidden. Their hooks may show and hide others, so
/// each change works on its own stretch at the end.
std::vector<Handle<Component>> gChanged;

}  // namespace

Object::Object(std::string_view name) : mName(name) {}

Object::~Object() = default;

Object& Object::Root() {
    static Object& root = []() -> Object& {
        auto& made = *new Object("");
        // Set directly, because `RefreshActive` reads the parent's flag and the root has no
        // parent.
        made.mActive = true;
        return made;
    }();
    return root;
}

Object& Object::Create(std::string_view name, Object* parent) {
    Object& object = (parent ? *parent : Root()).AddSleepingChild(name);
    object.RefreshActive();
    return object;
}

Object& Object::AddSleepingChild(std::string_view name) {
    Object& child = *mChildren.emplace_back(new Object(name));
    ++mChildrenVersion;
    child.mParent = this;
    child.mLayer = mLayer;
    // A child added under a dying object dies with it: it can't become active, and its handles are
    // marked destroyed at once.
    child.mDying = mDying;
    if (mDying) child.MarkDestroyed();
    return child;
}

Object& Object::Clone(Object* parent) const {
    // Made aside, because the new parent may be inside the subtree that is being copied.
    Object holder("");
    CloneMap copies;
    Object& copy = CopyInto(holder, copies);
    // Fields are copied in a second pass, when `copies` already holds every twin. A field may thus
    // refer to an object or component that comes later in the tree.
    Visit([&](const Object& original) {
        for (const auto& component : original.mComponents) {
            auto& twin = static_cast<Component&>(*copies.at(component.get()));
            for (const auto& field : component->GetComponentType().Fields().Entries()) {
                field.Copy(*component, twin, copies);
            }
        }
    });
    // Joining the real parent is what wakes the copy, so its creation hooks see the copied fields.
    copy.SetParent(parent);
    return copy;
}

Object& Object::CopyInto(Object& parent, CloneMap& copies) const {
    Object& copy = parent.AddSleepingChild(mName);
    copy.mActiveSelf = mActiveSelf;
    copy.mLayer = mLayer;
    copy.mSortingLayer = mSortingLayer;
    copy.mDepth = mDepth;
    copy.mOpacity = mOpacity;
    copy.mPosition = mPosition;
    copy.mScale = mScale;
    copy.mRotation = mRotation;
    copies[this] = &copy;
    // `Attach` without `Wake`: the twin exists, but its creation hook waits.
    for (const auto& component : mComponents) copies[component.get()] = &copy.Attach(component->GetComponentType());
    for (const auto& child : mChildren) child->CopyInto(copy, copies);
    return copy;
}

void Object::Destroy() {
    if (mDying) return;
    // Collected up front, because the hooks may add components while the loop in `Finish` order is
    // running.
    std::vector<Component*> components;
    Visit([&](Object& object) {
        // The whole subtree is flagged before any hook runs, so a nested `Destroy` or `SetParent`
        // on a part of it does nothing.
        object.mDying = true;
        object.mActive = false;
        object.Collect(components);
    });
    FrameHooks::FreeLater(Detach());
    for (Component* component : components) component->Finish();
    // Comes after the hooks, which can still use handles into the subtree, and also reaches
    // whatever they added to it.
    Visit([](Object& object) {
        object.MarkDestroyed();
        for (const auto& component : object.mComponents) component->MarkDestroyed();
    });
}

void Object::DestroyAfter(float seconds) {
    Tween::AfterGameTime(this, seconds, [this] { Destroy(); });
}

void Object::KeepAcrossScenes() {
    Object* top = this;
    while (top->Parent()) top = top->Parent();
    top->mKept = true;
}

std::string Object::Path() const {
    return Parent() ? Parent()->Path() + "/" + mName : mName;
}

// `mParent` stays, so that a destroyed object still knows where it was.
std::unique_ptr<Object> Object::Detach() {
    // Needs a parent. Ownership passes to the caller, and dropping the result would free the
    // subtree.
    auto& siblings = mParent->mChildren;
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    ++mParent->mChildrenVersion;
    return self;
}

void Object::SetParent(Object* parent) {
    Object& target = parent ? *parent : Root();
    // Moving an object under itself or its own descendant would cut a loop off from the tree. Its
    // present parent is allowed, and makes it the last child.
    if (mDying || &target == this || target.IsUnder(*this)) return;
    target.mChildren.push_back(Detach());
    ++target.mChildrenVersion;
    mParent = &target;
    MarkWorldStale();
    // A dying parent has already finished its own components, so an arrival is destroyed here
    // instead of waking.
    target.mDying ? Destroy() : RefreshActive();
}

bool Object::IsUnder(const Object& ancestor) const {
    return mParent && (mParent == &ancestor || mParent->IsUnder(ancestor));
}

Object* Object::Child(int index) const {
    return index >= 0 && index < ChildCount() ? mChildren[index].get() : nullptr;
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(mChildren.size());
    for (const auto& child : mChildren) children.push_back(child.get());
    return children;
}

int Object::SiblingIndex() const {
    const auto& siblings = mParent->mChildren;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (mDying) return;
    auto self = Detach();
    auto& siblings = mParent->mChildren;
    // The index counts without this object: in A, B, C, moving A to 1 gives B, A, C. Anything from
    // 2 up puts it last, since two siblings remain.
    siblings.insert(siblings.begin() + std::clamp(index, 0, mParent->ChildCount()), std::move(self));
}

Object* Object::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Object*>(this);
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
    if (first == ".") return Find(rest);
    if (first == "..") return Parent() ? Parent()->Find(rest) : nullptr;
    for (const auto& child : mChildren) {
        if (first != "*" && child->mName != first) continue;
        // A match that lacks the rest of the path doesn't end the search. With two children named
        // "Row", "Row/Icon" finds the icon even if only the second has one.
        if (Object* found = child->Find(rest)) return found;
    }
    return nullptr;
}

void Object::SetActive(bool active) {
    // The object's own flag is kept even under a hidden parent, where `RefreshActive` then changes
    // nothing until the parent is shown.
    if (active == std::exchange(mActiveSelf, active)) return;
    ++mParent->mChildrenVersion;
    RefreshActive();
}

// Every flag is right before the first hook runs.
void Object::RefreshActive() {
    const auto setFlags = [](const auto& self, Object& object) -> void {
        const bool active = object.mActiveSelf && !object.mDying && object.mParent->mActive;
        if (active == std::exchange(object.mActive, active)) return;
        // Children are queued before this object's components, so a panel's hooks run after those
        // of its buttons.
        for (const auto& child : object.mChildren) self(self, *child);
        for (const auto& component : object.mComponents) gChanged.emplace_back(component.get());
    };
    const size_t first = gChanged.size();
    setFlags(setFlags, *this);
    // A nested change appends behind `first` and trims back to its own start, leaving this stretch
    // intact. Indexes survive the reallocation, and handles skip components destroyed by an
    // earlier hook.
    for (size_t i = first; i < gChanged.size(); ++i) {
        if (Component* component = gChanged[i].Get()) component->mObject->Wake(*component);
    }
    gChanged.resize(first);
}

Component& Object::Attach(const ComponentType& type) {
    Component& component = *mComponents.emplace_back(type.Make());
    component.mObject = this;
    component.mType = &type;
    component.OnAttach();
    if (mDying) component.MarkDestroyed();
    return component;
}

void Object::Wake(Component& component) {
    // The state is read again here, because a hook that ran earlier may have hidden the object
    // since it was queued.
    if (mActive && !component.mCreated && !component.mFinishing) {
        component.mCreated = true;
        // Enlisted before `OnCreate`, so components created inside that hook come later in the
        // frame order.
        FrameHooks::Enlist(component);
        RunGuarded([&] { component.OnCreate(); });
    }
    component.RefreshLive();
}

void Object::SetLayer(ELayer layer) {
    // Overwrites the layer of every object below. `SetParent` leaves layers alone, so a moved
    // subtree keeps its old one.
    Visit([layer](Object& object) { object.mLayer = layer; });
}

bool Object::SendMessage(std::string_view name, const Message& message) {
    // Copied first, because a handler may add handlers or remove components while the message is
    // delivered.
    std::vector<CallbackOf<const Message&>> receivers;
    for (const auto& component : mComponents) {
        for (const auto& handler : component->mHandlers) {
            if (handler.Name == name) receivers.emplace_back(component.get(), handler.Run);
        }
    }
    for (const auto& receiver : receivers) RunGuarded([&] { receiver(message); });
    return !receivers.empty();
}

bool Object::Handles(std::string_view name) const {
    return std::ranges::any_of(mComponents, [name](const auto& component) {
        // Hidden objects and disabled components count too, as only the handler's name is
        // compared.
        return std::ranges::find(component->mHandlers, name, &Component::Handler::Name) != component->mHandlers.end();
    });
}

Object* Object::FindReceiver(std::string_view name) {
    Object* object = this;
    while (object && !object->Handles(name)) object = object->Parent();
    return object;
}

}  // namespace brisolet
