#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "shell/window/base_window.h"

namespace brisolet {

/// The one window of a class, and what is to follow its closing. `Window` is its typed face.
class WindowSlot {
public:
    using Attach = BaseWindow& (*)(Object&);

    WindowSlot(std::string_view name, Attach attach);

    BaseWindow* Open();
    void Close();
    void Hide() const;
    void Show() const;

    static void CloseAll();
    static void ResourcesAll();
    /// Hidden ones included, oldest first.
    static std::vector<Handle<BaseWindow>> OpenWindows();
    static int Count();

    Handle<BaseWindow> mInstance;
    Callback OnClose;

private:
    static std::vector<WindowSlot*>& All();

    std::string_view mName;
    Attach mAttach;
};

/// Opens and closes the window of class `T`, of which there is at most one:
///
///     Window<ShopWnd>::Open()->Bind(EShopWnd::GEM);
///     Window<ResourcesWnd>::IfOpen([](auto& bar) { bar.UpdateAll(false); });
///     Window<>::CloseAll();
template <class T = BaseWindow>
class Window {
public:
    /// One that is open already is dropped first, without its animation or its close handler.
    /// Empty, and logged, when there is no layout.
    static Handle<T> Open() { return static_cast<T*>(Slot().Open()); }
    /// `onClose` runs once, at the next `Close`.
    static Handle<T> Open(Callback onClose) {
        Slot().OnClose = std::move(onClose);
        return Open();
    }
    /// Hides `parent`, which comes back and refreshes itself when this window closes.
    static Handle<T> OpenInPlaceOf(BaseWindow& parent) {
        parent.GetObject().SetActive(false);
        return Open({&parent, &BaseWindow::OnWindowReopen});
    }
    static void Close() { Slot().Close(); }
    /// A hidden window still counts as open.
    static void Hide() { Slot().Hide(); }
    static void Show() { Slot().Show(); }

    static Handle<T> Instance() { return static_cast<T*>(Slot().mInstance.Get()); }
    static bool Exist() { return bool(Slot().mInstance); }
    template <class Action>
    static void IfOpen(Action&& action) {
        if (const auto window = Instance()) std::invoke(action, *window);
    }

    /// Destroys every open window at once, and forgets their close handlers.
    static void CloseAll() { WindowSlot::CloseAll(); }
    static void ResourcesAll() { WindowSlot::ResourcesAll(); }
    static int GetWindowsSize() { return WindowSlot::Count(); }

    /// The class's name, which is also that of its layout and of its object.
    static constexpr std::string_view ClassName() {
        constexpr std::string_view signature = __PRETTY_FUNCTION__;
        constexpr std::string_view rest = signature.substr(signature.find("T = "));
        constexpr std::string_view qualified = rest.substr(0, rest.find_first_of(";]"));
        return qualified.substr(qualified.find_last_of(": ") + 1);
    }

private:
    static WindowSlot& Slot() {
        static WindowSlot slot(ClassName(), [](Object& object) -> BaseWindow& { return object.GetOrAdd<T>(); });
        return slot;
    }
};

}  // namespace brisolet
