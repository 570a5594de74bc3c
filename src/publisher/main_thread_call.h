#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/scene/object.h"

namespace brisolet {

/// Carries work from any thread to the main one. The queue runs while this component exists.
class MainThreadCall final : public Component {
public:
    static inline std::thread::id MainThreadID;

    /// The action runs in the next frame, after those queued before it.
    static void SafeCallback(std::function<void()> action) { AddCall(std::move(action)); }
    static void AddCall(std::function<void()> action);

private:
    void OnCreate() override { MainThreadID = std::this_thread::get_id(); }
    void OnInput() override;

    static inline std::mutex mLock;
    static inline std::vector<std::function<void()>> aList;
    static inline std::atomic<int> count = 0;  ///< lets a frame with nothing queued pass without the lock
};

}  // namespace brisolet
