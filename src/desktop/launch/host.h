#pragma once

#include <string>

#include "desktop/launch/folders.h"
#include "desktop/launch/launch_options.h"

namespace brisolet {

class CurlHttp;

/// Reads the configuration, takes the home folder, and provides every port that needs no window and no
/// sound device. Its end shuts the game down and withdraws all ports, those added later too.
class Host {
public:
    /// Throws `StartupError`.
    explicit Host(const LaunchOptions& options);
    Host(const Host&) = delete;
    ~Host();

    /// To be polled between frames.
    CurlHttp& Web() const { return *mWeb; }

private:
    std::string mContent;
    HomeFolder mHome;
    CurlHttp* mWeb = nullptr;
};

}  // namespace brisolet
