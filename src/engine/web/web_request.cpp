/*
 * Runs web requests, reads of local files and bundle loads behind one handle that can be polled or
 * awaited. Each starts an HttpTransfer, or wraps bytes already at hand in a finished one, and
 * keeps it in a shared State. Every accessor goes through State::Settle, which takes the result
 * once, when it is there. For a bundle, Settle also checks the hash, opens the bytes and caches a
 * download.
 */
#include "engine/web/web_request.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/assets/bundle.h"
#include "engine/core/time.h"
#include "engine/ports/files.h"
#include "engine/ports/http.h"
#include "engine/web/download_cache.h"

namespace brisolet {
namespace {

// The accessors return references, so they need an empty string that outlives the call.
const std::string kNothing;

bool IsLocalFile(std::string_view address) {
    return address.starts_with('/');
}

// Wraps a result that is already known, so that local files and cached bundles take the same path
// through Settle as downloads.
std::unique_ptr<HttpTransfer> FinishedTransfer(std::optional<std::string> bytes, const std::string& path) {
    auto transfer = std::make_unique<HttpTransfer>();
    transfer->Done = true;
    if (bytes) {
        transfer->Body = std::move(*bytes);
    } else {
        transfer->Error = "Couldn't read " + path;
    }
    return transfer;
}

std::unique_ptr<HttpTransfer> StartTransfer(const HttpRequest& request) {
    const std::string& address = request.Address;
    if (IsLocalFile(address)) return FinishedTransfer(Port<Files>::Get().Read(address), address);
    return Port<Http>::Get().Start(request);
}

}  // namespace

struct WebRequest::State {
    struct WantedBundle {
        std::string Address;
        std::string Hash;
        bool IsDownload = false;
    };

    explicit State(std::unique_ptr<HttpTransfer> transfer) : Transfer(std::move(transfer)) {}

    /// Takes the transfer's result the first time it is there.
    bool Settle() {
        // The transfer is dropped once its result is taken, so its absence means that the request
        // is settled.
        if (!Transfer) return true;
        // A transfer that is finished from the start still waits for the next frame, so callers
        // see the same order of events for local, cached and downloaded data.
        if (!Transfer->Done || Time::FrameCount() == StartFrame) return false;
        Error = std::move(Transfer->Error);
        if (Error.empty()) Text = std::move(Transfer->Body);
        Transfer.reset();
        // The bytes are moved out of Text, which stays empty for a bundle.
        if (Wanted && Error.empty()) OpenBundle(std::exchange(Text, {}));
        return true;
    }

    // Bytes reach the cache only after they match the hash and open as a bundle. Cached and local
    // ones aren't stored again.
    void OpenBundle(const std::string& bytes) {
        if (!DownloadCache::IsVersion(bytes, Wanted->Hash)) {
            Error = "The bundle doesn't match its hash";
        } else if (Loaded = Bundle::Open(bytes); !Loaded) {
            Error = "The file is no bundle";
        } else if (Wanted->IsDownload) {
            DownloadCache::Store(Wanted->Address, bytes);
        }
    }

    std::unique_ptr<HttpTransfer> Transfer;
    uint64_t StartFrame = Time::FrameCount();
    std::optional<WantedBundle> Wanted;
    std::string Error;
    std::string Text;
    std::shared_ptr<Bundle> Loaded;
};

std::string EscapeQueryValue(std::string_view text) {
    constexpr std::string_view kUnreservedMarks = "-._~";
    std::string escaped;
    for (const unsigned char c : text) {
        // The ASCII check keeps isalnum from accepting higher bytes under some locales. A space
        // becomes "%20", and a character of several UTF-8 bytes becomes one escape for each byte.
        if ((c < 0x80 && std::isalnum(c)) || kUnreservedMarks.find(char(c)) != std::string_view::npos) {
            escaped += char(c);
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

WebRequest::WebRequest() = default;
WebRequest::WebRequest(std::shared_ptr<State> state) : mState(std::move(state)) {}
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

WebRequest WebRequest::Get(const std::string& address) {
    return WebRequest(std::make_shared<State>(StartTransfer({address})));
}

WebRequest WebRequest::Post(const std::string& address, const WebForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        // After the first pair the body holds at least "=", so the separator is right even when
        // that name and value are empty. For name "A B" and id "7" the body is "name=A%20B&id=7".
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", EscapeQueryValue(name), EscapeQueryValue(value));
    }
    // Goes straight to the HTTP port, so an address that starts with a slash isn't read as a local
    // file.
    return WebRequest(std::make_shared<State>(Port<Http>::Get().Start({address, std::move(body)})));
}

WebRequest WebRequest::GetBundle(const std::string& address, std::string_view hash) {
    auto cached = DownloadCache::Read(address, hash);
    // Decides whether OpenBundle stores the bytes: only when they come neither from the cache nor
    // from a local file.
    const bool isDownload = !cached && !IsLocalFile(address);
    auto state =
        std::make_shared<State>(cached ? FinishedTransfer(std::move(cached), address) : StartTransfer({address}));
    // Set before the request is handed out, because Settle treats a result without Wanted as plain
    // text.
    state->Wanted = {address, std::string(hash), isDownload};
    return WebRequest(std::move(state));
}

bool WebRequest::IsDone() const {
    // A request without a state counts as done, so code that polls it doesn't wait forever.
    return !mState || mState->Settle();
}

float WebRequest::Progress() const {
    if (!mState) return 0;
    // Settle must run first: it drops the transfer when it returns true, so only after false is
    // there one to ask.
    return mState->Settle() ? 1 : mState->Transfer->Progress;
}

const std::string& WebRequest::Error() const {
    // Reads as empty until the request is settled, so an empty error means success only once
    // IsDone is true.
    return mState && mState->Settle() ? mState->Error : kNothing;
}

const std::string& WebRequest::Text() const {
    return mState && mState->Settle() ? mState->Text : kNothing;
}

std::shared_ptr<Bundle> WebRequest::LoadedBundle() const {
    return mState && mState->Settle() ? mState->Loaded : nullptr;
}

WaitUntil WebRequest::operator co_await() const {
    // The weak pointer keeps a waiting routine from holding the request alive. If the request is
    // dropped meanwhile, the wait simply ends.
    return WaitUntil([watched = std::weak_ptr(mState)] {
        const auto state = watched.lock();
        return !state || state->Settle();
    });
}

}  // namespace brisolet
