#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/user_data.h"
#include "engine/scene/object.h"

namespace brisolet {

/// A screen or dialog. Its layout is the resource named like its class, and `Window` opens and closes it.
///
/// A window finds its widgets in `OnCreate`, takes its arguments through a `Bind` right after it is
/// opened, and fills itself in `OnFirstFrame`.
class BaseWindow : public Component {
public:
    virtual std::string Name() const { return ""; }
    /// Whether it carries a resource bar of its own.
    virtual bool HasResourcesWnd() const { return false; }
    /// A child that this window hid itself for has closed. An override calls this first, then refreshes.
    virtual void OnWindowReopen();
    virtual void OnWindowOpen();
    /// Plays the tweens on the window's own object backwards, behind a mask, and then destroys it.
    virtual void OnWindowClose();
    virtual void OnWindowResources() {}
    virtual void OnWindowMarkClose();

protected:
    /// Shows or hides the child at that path.
    void ShowChild(std::string_view path, bool shown) const;

private:
    Handle<Object> mResourcesWnd;
    Handle<Object> mMarkWnd;
};

/// Look-ups that windows share. One that answers a handle gives an empty one when nothing is there, so
/// a mistake in a layout is a logged error where it is used and not a crash.
class WindowExtensions {
public:
    template <class T>
    static Handle<T> GetComponent(const Object& root, std::string_view path) {
        return root.Find<T>(path);
    }
    static Handle<Object> GetChild(const Object& root, std::string_view path) { return root.Find(path); }

    static void SetUserData(Object& object, std::any data) { object.GetOrAdd<UserData>().Data = std::move(data); }
    /// Null when the object carries nothing. What it carries must be a `const T*`.
    template <class T>
    static const T* GetUserData(const Object& object) {
        const auto* holder = object.Get<UserData>();
        return holder && holder->Data.has_value() ? std::any_cast<const T*>(holder->Data) : nullptr;
    }
};

/// The component, or with no `T` the object, at a path under `root`: `At<ui::Label>(row, "Label")->SetText(...)`.
template <class T = Object>
Handle<T> At(const Object& root, std::string_view path) {
    if constexpr (std::is_same_v<T, Object>) {
        return WindowExtensions::GetChild(root, path);
    } else {
        return WindowExtensions::GetComponent<T>(root, path);
    }
}

}  // namespace brisolet
