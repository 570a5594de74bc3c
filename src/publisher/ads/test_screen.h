#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "ui/fwd.h"

namespace brisolet {

/// Drives the ad bridge by hand, in the scene "AdTest". It is for developers, and its texts aren't localized.
class Main final : public Component {
public:
    static void Describe(Schema& schema);

    static void OnError(int code, std::string_view description);
    static void OnStateChange(int state, std::string_view description);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void ListenToAdverts();
    void ShowVideo();

    Handle<Object> mScreen;  ///< lent to the UI root for as long as the scene runs
    Handle<Object> mTipObj;  ///< the exit prompt
    Handle<ui::Label> m_log;
    bool m_isViedoReady = false;  ///< stays set once a video has been ready
};

}  // namespace brisolet
