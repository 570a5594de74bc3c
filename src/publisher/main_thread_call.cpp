#include "publisher/main_thread_call.h"

namespace brisolet {

REGISTER_COMPONENT(MainThreadCall);

void MainThreadCall::SafeCallback(std::function<void()> action) {
    const std::scoped_lock lock(mLock);
    if (action) aList.push_back(std::move(action));
}

// At the very start of the frame, so that nothing queued in a frame runs in it.
void MainThreadCall::OnInput() {
    std::unique_lock lock(mLock);
    const auto batch = std::exchange(aList, {});
    lock.unlock();
    for (const auto& action : batch) RunGuarded(action);
}

}  // namespace brisolet
