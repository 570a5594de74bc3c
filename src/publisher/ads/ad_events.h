#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace brisolet::PlixaAds {

/// Handlers that run, oldest first, on whichever thread raises the event: as a rule the ad SDK's.
/// One that touches the game hands its work to `MainThreadCall`.
template <class... Args>
class Event {
public:
    void Add(std::function<void(Args...)> handler) {
        const std::scoped_lock lock(mLock);
        mHandlers.push_back(std::move(handler));
    }

    void Raise(Args... args) const {
        for (const auto& handler : Snapshot()) handler(args...);
    }

private:
    auto Snapshot() const {
        const std::scoped_lock lock(mLock);
        return mHandlers;
    }

    mutable std::mutex mLock;
    std::vector<std::function<void(Args...)>> mHandlers;
};

struct BannerEvents {
    static inline Event<> onSuccessAction, onFailedAction, onClickCloseAction, onClickOpenAction, onHide;
};

/// A block is an interstitial.
struct BlockEvents {
    static inline Event<> onSuccessAction, onFailedAction, onClickCloseAction, onClickOpenAction;
};

struct VideoEvents {
    static inline Event<> onReadyAction, onCompleteAction, onClickCloseAction, onClickOpenAction, onFailAction;
};

struct PermissionCallBack {
    /// The request's code, the permissions and their results.
    static inline Event<int, const std::vector<std::string>&, const std::vector<int>&> onRequestPermissionsResult;
};

}  // namespace brisolet::PlixaAds
