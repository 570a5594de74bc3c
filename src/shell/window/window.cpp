/*
 * Keeps at most one window of a class open and lists the open windows on the window root. A slot
 * holds its class's current window, and the root's list holds those of all classes, so opening and
 * closing must keep the two in step. Both are updated before a window's own handlers run, so a
 * handler that opens or closes windows meets the new state.
 */
#include "shell/window/window.h"

#include "engine/assets/assets.h"
#include "shell/guide/guide_manager.h"
#include "shell/window/window_root.h"
#include "ui/objects.h"

namespace brisolet {
namespace {

/// Also drops the windows whose objects were destroyed without being closed.
void Unlist(const Handle<BaseWindow>& window) {
    // An empty handle equals no live entry, so `Unlist({})` just sweeps out the dead ones.
    std::erase_if(WindowRoot::Instance->BaseWindows, [&](const auto& listed) { return !listed || listed == window; });
}

// Destroys the object at once. `OnWindowClose` and the slot's `OnClose` are not called on this
// path.
void Discard(BaseWindow& window) {
    window.OnWindowMarkClose();
    window.GetObject().Destroy();
}

}  // namespace

WindowSlot::WindowSlot(std::string_view name, Attach attach) : mName(name), mAttach(attach) {
    All().push_back(this);
}

std::vector<WindowSlot*>& WindowSlot::All() {
    static std::vector<WindowSlot*> slots;
    return slots;
}

BaseWindow* WindowSlot::Open() {
    const auto layout = Assets::FindPrefab(mName);
    if (!layout) {
        Log::Error("Window: 找不到预设体[{0}]", mName);
        return nullptr;
    }
    // What an old window does as it goes may open yet another of its class.
    while (const auto old = std::exchange(mInstance, {})) {
        Unlist(old);
        Discard(*old);
    }

    Object& object = ui::AddChild(*WindowRoot::Instance->UI, *layout);
    object.SetName(mName);
    const Handle<BaseWindow> window = mInstance = mAttach(object);
    WindowRoot::Instance->BaseWindows.push_back(window);
    GuideManager::Instance().OnWindowOpen(object, mName);
    window->OnWindowOpen();
    return &*window;
}

void WindowSlot::Close() {
    // Emptying the slot first turns a nested `Close` from the handlers below into a no-op.
    const auto window = std::exchange(mInstance, {});
    if (!window) return;
    Unlist(window);
    window->OnWindowClose();
    OnClose.CallOnce();
}

void WindowSlot::Hide() const {
    if (mInstance) mInstance->GetObject().SetActive(false);
}

void WindowSlot::Show() const {
    if (!mInstance) return;
    mInstance->GetObject().SetActive(true);
    GuideManager::Instance().OnWindowOpen(mInstance->GetObject(), mName);
}

void WindowSlot::CloseAll() {
    auto& root = *WindowRoot::Instance;
    // A window may open another as it goes; that one goes too.
    while (!root.BaseWindows.empty()) {
        // Copied, as `Unlist` erases the entry. The second check is needed because the message may
        // already have destroyed the window.
        const auto window = root.BaseWindows.front();
        Unlist(window);
        if (window) window->GetObject().SendMessage("OnClose");
        if (window) Discard(*window);
    }
    while (Object* mask = root.UI->Find(WindowRoot::kMaskName)) mask->Destroy();
    for (WindowSlot* slot : All()) slot->OnClose = {};
}

void WindowSlot::ResourcesAll() {
    for (const auto& window : OpenWindows()) window->OnWindowResources();
}

std::vector<Handle<BaseWindow>> WindowSlot::OpenWindows() {
    if (!WindowRoot::Instance) return {};
    Unlist({});
    return WindowRoot::Instance->BaseWindows;
}

int WindowSlot::Count() {
    if (!WindowRoot::Instance) return 0;
    Unlist({});
    return static_cast<int>(WindowRoot::Instance->BaseWindows.size());
}

}  // namespace brisolet
