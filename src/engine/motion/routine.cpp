/*
 * Runs coroutines in stretches between waits. Each started routine is a `Task` in one list; when
 * it waits, `await_suspend` notes in the running task which coroutine to resume and which test to
 * ask, and `Advance` resumes the tasks whose test passes. Stopping only marks a task, and
 * `Advance` removes the marked ones at its end.
 */
#include "engine/motion/routine.h"

#include <algorithm>
#include <list>

#include "engine/core/callback.h"
#include "engine/core/time.h"

namespace brisolet {

struct Routines::Task {
    // A list keeps each task at its address while routines start others, which `mRunning` and the
    // loops here rely on.
    static inline auto& mAll = *new std::list<Task>;
    static inline Task* mRunning = nullptr;
    static inline uint64_t mLastId = 0;

    static Task* Find(uint64_t id) {
        const auto found = std::ranges::find(mAll, id, &Task::Id);
        return found != mAll.end() ? &*found : nullptr;
    }
    bool IsOver() const { return Stopped || !OwnedBy.IsAlive(); }

    uint64_t Id;
    Owner OwnedBy;
    Routine Outermost;
    /// The innermost routine, and what it waits for.
    std::coroutine_handle<> Waiting;
    // Points into the awaited `WaitUntil`, so it holds only while that wait lasts.
    const std::function<bool()>* Test = nullptr;
    bool Stopped = false;
};

void WaitUntil::await_suspend(std::coroutine_handle<> waiting) {
    Routines::Task::mRunning->Waiting = waiting;
    Routines::Task::mRunning->Test = &mTest;
}

namespace {

/// Durations arrive as floats, so a wait of whole frames could otherwise come up one frame long.
constexpr double kTolerance = 1e-5;

WaitUntil UntilClockPasses(double (*clock)(), float seconds) {
    // The frame count makes even a wait of 0 seconds last until a later frame.
    return WaitUntil([clock, end = clock() + seconds - kTolerance, frame = Time::FrameCount()] {
        return Time::FrameCount() > frame && clock() >= end;
    });
}

}  // namespace

WaitUntil NextFrame() {
    return WaitUntil([frame = Time::FrameCount()] { return Time::FrameCount() > frame; });
}

WaitUntil GameSeconds(float seconds) {
    return UntilClockPasses(Time::GameSeconds, seconds);
}

WaitUntil RealSeconds(float seconds) {
    return UntilClockPasses(Time::RealSeconds, seconds);
}

bool RoutineHandle::IsRunning() const {
    const auto* task = Routines::Task::Find(mId);
    return task && !task->IsOver();
}

void RoutineHandle::Stop() const {
    if (auto* task = Routines::Task::Find(mId)) task->Stopped = true;
}

RoutineHandle Routines::Start(Owner owner, Routine routine) {
    const std::coroutine_handle<> start = routine.mFrame;
    Task& task = Task::mAll.emplace_back(Task{++Task::mLastId, owner, std::move(routine), start});
    // The first stretch runs at once, inside `Start`. With an owner that is already gone, nothing
    // runs.
    if (!task.IsOver()) Resume(task);
    return RoutineHandle(task.Id);
}

void Routines::StopAll(Owner owner) {
    for (Task& task : Task::mAll) task.Stopped |= task.OwnedBy == owner;
}

void Routines::Resume(Task& task) {
    // A routine can start another, which nests this call. Putting the caller back makes its next
    // wait go to its own task.
    Task* const caller = std::exchange(Task::mRunning, &task);
    task.Waiting.resume();
    Task::mRunning = caller;
    if (!task.Outermost.mFrame.done()) return;
    task.Stopped = true;
    RunGuarded([&] { task.Outermost.await_resume(); });
}

void Routines::Advance() {
    // A task started during this loop joins the end and is tested in the same pass; `NextFrame`
    // and the timed waits hold it until a later frame.
    for (Task& task : Task::mAll) {
        if (task.IsOver()) continue;
        // A test that throws leaves the routine stopped.
        bool waitIsOver = false;
        bool wasTested = false;
        RunGuarded([&] {
            waitIsOver = (*task.Test)();
            wasTested = true;
        });
        task.Stopped |= !wasTested;
        // The test itself may have stopped the task or ended its owner, so that is asked again.
        if (waitIsOver && !task.IsOver()) Resume(task);
    }
    Task::mAll.remove_if([](const Task& task) { return task.IsOver(); });
}

void Routines::Clear() {
    // The list is already empty when the old tasks are destroyed, so a destructor in a routine
    // that looks for a task finds none.
    std::exchange(Task::mAll, {});
}

}  // namespace brisolet
