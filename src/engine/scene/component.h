#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/handle.h"
#include "engine/motion/routine.h"

namespace brisolet {

class ComponentType;
class Object;
class Schema;

struct Message {
    Object* Sender = nullptr;
    std::any Argument;
};

/// The hooks that are called every frame, in the order of the frame.
enum class EFrameHook : uint8_t { Input, Frame, LateFrame, Layout, Count };

/// Behaviour on an object. Include "engine/scene/object.h" to write one.
///
/// A component is created the first time its object is active; in a new subtree that happens once the
/// whole of it stands, children before parents. Its frame hooks run while it is enabled and its object
/// active, in the order in which components were created.
class Component : public Tracked {
public:
    /// Declares what a layout may set and a clone copies. A subclass hides this with its own, which
    /// calls its base's first.
    static void Describe(Schema& schema);

    Object& GetObject() const { return *mObject; }
    const ComponentType& GetComponentType() const { return *mType; }
    template <class T>
    T* Get() const;
    Object* Find(std::string_view path) const;
    template <class T>
    T* Find(std::string_view path) const;

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, created, and on an active object.
    bool IsLive() const { return mLive; }
    /// Takes this component off its object.
    void Remove();

    /// Runs the routine up to its first wait. It ends with this component, but goes on while that is hidden.
    RoutineHandle StartRoutine(Routine routine) { return Routines::Start(this, std::move(routine)); }
    /// A routine that calls this runs on to its next wait and ends there.
    void StopRoutines() { Routines::StopAll(this); }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Before the component's first `OnFrame`; never inside the call that made it.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only if it was created. Handles to it still test true while this runs.
    virtual void OnDestroy() {}

    /// Answers the message `name`, which is how layouts bind their controls. The method takes nothing,
    /// the sending `Object&`, or the message's argument.
    template <class Self, class... Parameter>
    void On(std::string_view name, void (Self::*method)(Parameter...)) {
        On(name, [self = static_cast<Self*>(this), method]([[maybe_unused]] const Message& message) {
            (self->*method)(self->template Unpack<Parameter>(message)...);
        });
    }
    /// `On("OnClickButtonClose", Window<ShopWnd>::Close)`, or a lambda without parameters.
    template <std::invocable Function>
    void On(std::string_view name, Function function) {
        On(name, [function](const Message&) { function(); });
    }
    void On(std::string_view name, std::function<void(const Message&)> handler);

private:
    friend class FrameHooks;
    friend class Object;

    // A hook that isn't overridden takes itself off the frame's list at its first call.
    virtual void OnInput() { Decline(EFrameHook::Input); }
    virtual void OnFrame() { Decline(EFrameHook::Frame); }
    virtual void OnLateFrame() { Decline(EFrameHook::LateFrame); }
    /// After everything has moved and before drawing, whether or not the frame is drawn.
    virtual void OnLayout() { Decline(EFrameHook::Layout); }
    /// The component has joined its object; no field is set yet.
    virtual void OnAttach() {}
    virtual void OnDetach() {}

    template <class Parameter>
    decltype(auto) Unpack(const Message& message) {
        if constexpr (std::is_same_v<Parameter, Object&>) {
            return message.Sender ? *message.Sender : GetObject();
        } else {
            return std::any_cast<Parameter>(message.Argument);
        }
    }
    void Decline(EFrameHook hook) { mDeclined |= 1 << static_cast<int>(hook); }
    void RefreshLive();
    void Finish();

    struct Handler {
        std::string Name;
        std::function<void(const Message&)> Run;
    };

    bool mEnabled = true;
    bool mCreated = false;
    bool mStarted = false;
    bool mLive = false;
    bool mFinishing = false;
    uint8_t mDeclined = 0;
    Object* mObject = nullptr;
    const ComponentType* mType = nullptr;
    std::vector<Handler> mHandlers;
};

}  // namespace brisolet
