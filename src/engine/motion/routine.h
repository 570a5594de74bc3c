#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/handle.h"

namespace brisolet {

/// Work that spans frames, written as a coroutine:
///
///     Routine LoginWnd::Greet(std::string name) {
///         co_await RealSeconds(0.5f);
///         co_await FadeIn();  // another routine, run as part of this one
///     }
///     StartRoutine(Greet(name));
///
/// A routine takes its arguments by value and is never a lambda with captures: both would be gone
/// by the time it resumes.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) noexcept { return finished.promise().Caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }

        std::coroutine_handle<> Caller = std::noop_coroutine();
        std::exception_ptr Error;
    };

    Routine(Routine&& other) noexcept : mFrame(std::exchange(other.mFrame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (mFrame) mFrame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        mFrame.promise().Caller = caller;
        return mFrame;
    }
    void await_resume() const {
        if (mFrame.promise().Error) std::rethrow_exception(mFrame.promise().Error);
    }

private:
    friend class Routines;
    explicit Routine(Frame frame) : mFrame(frame) {}

    Frame mFrame;
};

/// Waits until the test holds, asking once a frame. It doesn't wait at all if it holds already.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> test) : mTest(std::move(test)) {}

    bool await_ready() const { return mTest(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}

private:
    std::function<bool()> mTest;
};

WaitUntil NextFrame();
/// Both wait at least until the next frame.
WaitUntil GameSeconds(float seconds);
WaitUntil RealSeconds(float seconds);

/// A started routine. `co_await` on it waits until it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    void Stop() const;
    WaitUntil operator co_await() const {
        return WaitUntil([handle = *this] { return !handle.IsRunning(); });
    }

private:
    friend class Routines;
    explicit RoutineHandle(uint64_t id) : mId(id) {}

    uint64_t mId = 0;
};

class Routines {
public:
    static RoutineHandle Start(Owner owner, Routine routine);
    static void StopAll(Owner owner);

    /// Resumes each routine whose wait is over, in the order they were started.
    static void Advance();
    static void Clear();

private:
    struct Task;
    friend class RoutineHandle;
    friend class WaitUntil;
    static void Resume(Task& task);
};

}  // namespace brisolet
