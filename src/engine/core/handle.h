#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

namespace brisolet {

/// The base of what a `Handle` can refer to. It is alive, then destroyed, and at last freed.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    bool IsDestroyed() const { return mDestroyed; }

protected:
    void MarkDestroyed() { mDestroyed = true; }

private:
    template <class T>
    friend class Handle;

    struct Slot {
        Tracked* Target = nullptr;
        uint32_t Generation = 0;
    };

    static Tracked* Resolve(uint32_t slot, uint32_t generation) {
        return generation != 0 && mSlots[slot].Generation == generation ? mSlots[slot].Target : nullptr;
    }
    [[noreturn]] static void ThrowDeadHandle();

    static inline Slot* mSlots = nullptr;

    uint32_t mSlot;
    bool mDestroyed = false;
};

/// A reference that may outlive its target, and tests false from the moment that is destroyed.
///
/// `->` still works until the target is freed at the end of that frame, so a window may close itself
/// and finish its handler. After that, or on an empty handle, it throws; the frame logs the error
/// and goes on with the next hook.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (const Tracked* tracked = target) {
            mSlot = tracked->mSlot;
            mGeneration = Tracked::mSlots[mSlot].Generation;
        }
    }
    Handle(T& target) : Handle(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : mSlot(other.mSlot), mGeneration(other.mGeneration) {}

    /// The target, or null when it is destroyed.
    T* Get() const { return *this ? static_cast<T*>(Tracked::Resolve(mSlot, mGeneration)) : nullptr; }
    explicit operator bool() const {
        const Tracked* target = Tracked::Resolve(mSlot, mGeneration);
        return target && !target->mDestroyed;
    }
    T* operator->() const {
        Tracked* target = Tracked::Resolve(mSlot, mGeneration);
        if (!target) Tracked::ThrowDeadHandle();
        return static_cast<T*>(target);
    }
    T& operator*() const { return *operator->(); }

    /// Whether both were made from the same target. To ask whether it is gone, test the handle itself.
    bool operator==(const Handle&) const = default;
    bool operator==(std::nullptr_t) const = delete;

private:
    template <class Other>
    friend class Handle;

    uint32_t mSlot = 0;
    uint32_t mGeneration = 0;
};

/// Whose life a tween, a routine or a callback ends with: an object or a component.
class Owner {
public:
    Owner(Tracked* target) : mTarget(target) {}
    Owner(Tracked& target) : mTarget(target) {}
    template <class T>
    Owner(const Handle<T>& target) : mTarget(target) {}

    /// For work that touches nothing that can be destroyed.
    static Owner Program() { return {}; }

    bool IsAlive() const { return mForever || mTarget; }
    bool operator==(const Owner&) const = default;

private:
    Owner() : mForever(true) {}

    Handle<Tracked> mTarget;
    bool mForever = false;
};

}  // namespace brisolet
