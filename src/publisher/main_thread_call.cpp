#include "publisher/main_thread_call.h"

namespace brisolet {

REGISTER_COMPONENT(MainThreadCall);

void MainThreadCall::AddCall(std::function<void()> action) {
    const std::scoped_lock lock(mLock);
    if (!action) return;
    aList.push_back(std::move(action));
    ++count;
}

// At the very start of the frame, so that nothing queued in a frame runs in it.
void MainThreadCall::OnInput() {
    if (count == 0) return;
    std::unique_lock lock(mLock);
    const auto batch = std::exchange(aList, {});
    count = 0;
    lock.unlock();
    // Each action is guarded on its own: one that fails must not take a paid video's reward with it.
    for (const auto& action : batch) RunGuarded(action);
}

}  // namespace brisolet
