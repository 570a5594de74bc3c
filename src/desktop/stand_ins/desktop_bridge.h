/*
 * Gives the game its host objects: one activity, kept by the bridge and shared by its callers, and
 * a new ad bridge for each construct call. Another class name throws.
 */
#pragma once

#include "desktop/stand_ins/ad_bridge_stand_in.h"
#include "desktop/stand_ins/game_sdk_stand_in.h"

namespace brisolet {

class DesktopBridge final : public HostBridge {
public:
    std::shared_ptr<HostObject> Activity() override { return mActivity; }

    std::shared_ptr<HostObject> Construct(std::string_view className, const HostArguments&) override {
        if (className != AdBridgeStandIn::kClassName) throw HostError(fmt::format("no host class {}", className));
        return std::make_shared<AdBridgeStandIn>();
    }

private:
    std::shared_ptr<HostObject> mActivity = std::make_shared<GameSdkStandIn>();
};

}  // namespace brisolet
