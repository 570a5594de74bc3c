#include "desktop/launch/host.h"

#include <malloc.h>

#include "desktop/launch/configuration.h"
#include "desktop/ports/curl_http.h"
#include "desktop/ports/desktop_device.h"
#include "desktop/ports/disk_files.h"
#include "desktop/ports/file_preferences.h"
#include "desktop/ports/system_clock.h"
#include "desktop/stand_ins/desktop_bridge.h"
#include "desktop/stand_ins/local_game_services.h"
#include "desktop/stand_ins/logged_services.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/engine.h"
#include "engine/ports/analytics.h"
#include "engine/ports/audio.h"
#include "engine/ports/notifications.h"

namespace brisolet {
namespace {

/// Returns the content folder.
std::string Configure(const LaunchOptions& options) {
    std::string content = FindContentFolder();
    LoadConfiguration(content + "/config.toml", options);
    const std::string& level = Settings::Text("log.level");
    Log::SetPrintedLevel(level == "info"      ? ELogLevel::Info
                         : level == "warning" ? ELogLevel::Warning
                                              : ELogLevel::Error);
    return content;
}

/// Left to itself the C library raises its threshold for mapping blocks apart to the largest block freed so far,
/// and then serves atlas pages, their textures in the graphics driver and the files they come from out of its heap.
/// Every scene change frees and remakes them in other sizes, and the holes that it leaves in the heap keep their
/// memory. Blocks from a megabyte up are mapped apart, so that their memory returns to the system when freed: with
/// four megabytes, the small pages and the driver's blocks of one to four still made memory grow by half.
void KeepLargeBlocksOutOfTheHeap() {
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

template <class... Interfaces>
void Withdraw() {
    (Port<Interfaces>::Withdraw(), ...);
}

}  // namespace

Host::Host(const LaunchOptions& options) : mContent(Configure(options)), mHome(options.Home) {
    KeepLargeBlocksOutOfTheHeap();
    Port<Clock>::Provide<SystemClock>();
    Port<Files>::Provide<DiskFiles>(mHome.Path(), mContent);
    Port<Preferences>::Provide<FilePreferences>();
    Port<Device>::Provide<DesktopDevice>();
    Port<HostBridge>::Provide<DesktopBridge>();
    Port<GameServices>::Provide<LocalGameServices>();
    ProvideLoggedServices();
    mWeb = &Port<Http>::Provide<CurlHttp>();
}

Host::~Host() {
    Engine::Shutdown();
    Withdraw<Audio, Renderer, Http, Notifications, GameAnalytics, Attribution, SecondAnalytics, MainAnalytics,
             GameServices, HostBridge, Device, Preferences, Files, Clock>();
}

}  // namespace brisolet
