#pragma once

#include <chrono>
#include <memory>

#include "engine/ports/http.h"

namespace brisolet {

/// HTTP and HTTPS on libcurl's multi interface. Built-in addresses are answered without the network.
class CurlHttp final : public Http {
public:
    CurlHttp();

    std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override;

    /// Moves every transfer on as far as it goes without waiting.
    void Poll();
    /// Polls until no transfer is left, or for that long.
    void Wait(std::chrono::microseconds longest);

private:
    struct Pool;
    class Transfer;

    /// Shared with the transfers, which the game may hold for longer than the port lives.
    std::shared_ptr<Pool> mPool;
};

}  // namespace brisolet
