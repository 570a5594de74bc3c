#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/motion/routine.h"

namespace brisolet {

class Bundle;

using WebForm = std::vector<std::pair<std::string, std::string>>;

/// The text as a value in a query or a form.
std::string EscapeQueryValue(std::string_view text);

/// A request that runs beside the frames, always ends, and is cancelled when it is dropped.
///
///     const WebRequest request = WebRequest::Get(Settings::Text("hosts.time_second") + "/getSysTime.do");
///     co_await request;
///     if (!request.HasFailed()) Read(request.Text());
///
/// An address is a "hosts.*" setting followed by a path, or the absolute path of a local file. Those
/// settings are never empty: where the configuration names no server, the host puts in an address of its own
/// ("builtin://download") that it answers itself, so the game need not tell the two cases apart.
class WebRequest {
public:
    /// No request: done, with no error and no text. Assigning it to a request cancels that.
    WebRequest();
    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    static WebRequest Get(const std::string& address);
    static WebRequest Post(const std::string& address, const WebForm& form);
    /// From the `DownloadCache` when that holds this version; else from the address, and a download is then
    /// cached. It fails unless the bytes have that hash and are a bundle.
    static WebRequest GetBundle(const std::string& address, std::string_view hash);

    /// Never in the frame in which it was made.
    bool IsDone() const;
    /// From 0 to 1; 0 for no request.
    float Progress() const;
    bool HasFailed() const { return !Error().empty(); }
    /// Such as "404 Not Found". Empty until it is done, and after a success.
    const std::string& Error() const;
    /// The reply's bytes, once it has succeeded.
    const std::string& Text() const;
    /// What `GetBundle` fetched, once it has succeeded; else null.
    std::shared_ptr<Bundle> LoadedBundle() const;

    /// The wait also ends when the request is dropped meanwhile.
    WaitUntil operator co_await() const;

private:
    struct State;
    explicit WebRequest(std::shared_ptr<State> state);

    std::shared_ptr<State> mState;
};

}  // namespace brisolet
