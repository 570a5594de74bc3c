#pragma once

#include "desktop/stand_ins/stand_in_object.h"

namespace brisolet {

/// The publisher's ad bridge. It shows nothing, and reports each advert as shown and closed, or as failed
/// when the device is offline. As on a phone, the listeners are called on another thread.
class AdBridgeStandIn final : public StandInObject {
public:
    static constexpr std::string_view kClassName = "com.tromb.plixaadbridge.PlixaADBridge";

    AdBridgeStandIn();

private:
    using Listener = std::shared_ptr<HostListener>;

    void DefineListener(std::string setter, Listener& listener);
    void Show(const Listener& listener, std::initializer_list<const char*> events, const char* failure);

    Listener mBanner;
    Listener mBlock;
    Listener mVideo;
    int mErrorCode = -1;
};

}  // namespace brisolet
