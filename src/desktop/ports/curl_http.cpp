/*
 * Runs web requests side by side on one thread, with libcurl's multi handle doing the work
 * whenever `Poll` is called. `Start` returns a transfer that the caller owns, while the pool keeps
 * a plain pointer to it for as long as it runs. A transfer leaves the pool when it finishes or is
 * destroyed, whichever comes first, so dropping one cancels it. Offline and built-in requests
 * never enter the pool: their replies are done when `Start` returns.
 */
#include "desktop/ports/curl_http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "desktop/ports/builtin_hosts.h"
#include "desktop/ports/c_pointer.h"
#include "engine/core/settings.h"
#include "engine/ports/device.h"

namespace brisolet {
namespace {

using SteadyClock = std::chrono::steady_clock;

// 256 MiB, held in memory as one string.
constexpr size_t kLargestReply = 256 << 20;
/// On average and after the time-out's grace, so that a server can't hold a request open by trickling.
constexpr size_t kSlowestBytesPerSecond = 2048;
constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";

/// HTTP/2 sends no phrase and a server may send any, so ours is given.
std::string DescribeStatus(long status) {
    static const std::map<long, std::string_view> kPhrases = {
        {400, "Bad Request"},           {401, "Unauthorized"}, {403, "Forbidden"},           {404, "Not Found"},
        {500, "Internal Server Error"}, {502, "Bad Gateway"},  {503, "Service Unavailable"}, {504, "Gateway Timeout"},
    };
    const auto found = kPhrases.find(status);
    return fmt::format("{} {}", status, found != kPhrases.end() ? found->second : "HTTP Error");
}

}  // namespace

// Each entry of `Running` matches a handle that was added to `Multi`. The pointers don't own their
// transfers.
struct CurlHttp::Pool {
    CPointer<CURLM, curl_multi_cleanup> Multi{curl_multi_init()};
    std::map<CURL*, Transfer*> Running;
};

class CurlHttp::Transfer final : public HttpTransfer {
public:
    Transfer(std::shared_ptr<Pool> pool, const HttpRequest& request) : mPool(std::move(pool)) {
        Set(CURLOPT_URL, request.Address.c_str());
        // libcurl copies the form here, as it does the address above, so the request needn't
        // outlive the constructor. Setting a form, even an empty one, makes the request a POST.
        if (request.Form) Set(CURLOPT_COPYPOSTFIELDS, request.Form->c_str());
        Set(CURLOPT_USERAGENT, "Brisolet/" BRISOLET_VERSION);
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise cancelling would wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // libcurl and the pool both keep this address, so a transfer must stay where it was made.
        Set(CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(mPool->Multi.get(), mEasy.get());
        mPool->Running[mEasy.get()] = this;
    }
    ~Transfer() override { Leave(); }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(mEasy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK) {
            Error = curl_easy_strerror(result);
        } else if (status / 100 != 2) {
            Error = DescribeStatus(status);
        }
        Done = true;
        Leave();
    }

    bool IsOverdue(SteadyClock::time_point now) const {
        const std::chrono::seconds timeout(Settings::Number("web.timeout_seconds"));
        // Every 2048 bytes earn one more second. With a time-out of 30 seconds, 20480 bytes earn
        // 10, so the transfer is overdue 40 seconds after its start even if data still arrives.
        // Silence counts as well: whichever of the two moments is earlier starts the time-out.
        const std::chrono::seconds earned(Body.size() / kSlowestBytesPerSecond);
        return now > std::min(mLastHeard, mStarted + earned) + timeout;
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(mEasy.get(), option, value);
    }

    // libcurl always passes 1 as the unnamed size, so `count` is in bytes. Returning anything but
    // `count` makes it fail the transfer.
    static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (self.Body.size() + count > kLargestReply) return CURL_WRITEFUNC_ERROR;
        self.Body.append(bytes, count);
        self.mLastHeard = SteadyClock::now();
        curl_off_t total = 0;
        curl_easy_getinfo(self.mEasy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // The length is -1 when the server gave none, and `Progress` then stays as it is.
        if (total > 0) self.Progress = std::min(1.0f, float(self.Body.size()) / float(total));
        return count;
    }

    void Leave() {
        // Erasing tells whether the handle was still in the pool, so a second call, from the
        // destructor after `Finish`, does nothing.
        if (mPool->Running.erase(mEasy.get())) curl_multi_remove_handle(mPool->Multi.get(), mEasy.get());
    }

    // Declared before the easy handle and so destroyed after it: the multi handle must outlive the
    // handles that were added to it.
    std::shared_ptr<Pool> mPool;
    CPointer<CURL, curl_easy_cleanup> mEasy{curl_easy_init()};
    SteadyClock::time_point mStarted = SteadyClock::now();
    SteadyClock::time_point mLastHeard = mStarted;
};

CurlHttp::CurlHttp() {
    // libcurl's global set-up must come before any handle is made. The static runs it once,
    // however many ports are constructed.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    mPool = std::make_shared<Pool>();
}

std::unique_ptr<HttpTransfer> CurlHttp::Start(const HttpRequest& request) {
    const bool online = Port<Device>::Get().IsOnline();
    if (online && !IsBuiltinAddress(request.Address)) return std::make_unique<Transfer>(mPool, request);

    auto reply = std::make_unique<HttpTransfer>();
    if (online) {
        AnswerBuiltin(request.Address, *reply);
    } else {
        reply->Error = "No network is reachable";
        reply->Done = true;
    }
    return reply;
}

void CurlHttp::Poll() {
    if (mPool->Running.empty()) return;
    CURLM* multi = mPool->Multi.get();
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        // `Finish` removes the handle, which invalidates the message. Its result has been passed
        // by value by then.
        if (message->msg == CURLMSG_DONE) mPool->Running.at(message->easy_handle)->Finish(message->data.result);
    }
    const auto now = SteadyClock::now();
    for (auto next = mPool->Running.begin(); next != mPool->Running.end();) {
        // The iterator steps on first, because `Finish` erases the entry that it was at.
        Transfer& transfer = *(next++)->second;
        if (transfer.IsOverdue(now)) transfer.Finish(CURLE_OPERATION_TIMEDOUT);
    }
}

void CurlHttp::Wait(std::chrono::microseconds longest) {
    if (mPool->Running.empty()) return;
    const auto deadline = SteadyClock::now() + longest;
    for (Poll(); !mPool->Running.empty(); Poll()) {
        // Rounded up, so that a remainder of 300 microseconds waits one millisecond instead of
        // spinning with a wait of zero. Once the deadline has passed, this gives zero or less.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
        if (left.count() <= 0) break;
        curl_multi_poll(mPool->Multi.get(), nullptr, 0, int(left.count()), nullptr);
    }
}

}  // namespace brisolet
