#include "desktop/ports/builtin_hosts.h"

#include <fmt/core.h>

#include "engine/ports/clock.h"
#include "engine/ports/files.h"

namespace brisolet {
namespace {

constexpr std::string_view kScheme = "builtin://";

void ServePackagedFile(std::string_view address, HttpTransfer& reply) {
    // Only the last part counts: "download/a/b.bin" gives "b.bin". Without a slash, `rfind` gives
    // `npos`, which plus one wraps to 0 and keeps the whole address.
    const std::string_view name = address.substr(address.rfind('/') + 1);
    if (auto bytes = Port<Files>::Get().Read(PathIn(EFolder::Packaged, name))) {
        reply.Body = std::move(*bytes);
    } else {
        reply.Error = "404 Not Found";
    }
}

}  // namespace

std::string BuiltinAddress(std::string_view host) {
    return fmt::format("{}{}", kScheme, host);
}

bool IsBuiltinAddress(std::string_view address) {
    return address.starts_with(kScheme);
}

void AnswerBuiltin(std::string_view address, HttpTransfer& reply) {
    address.remove_prefix(kScheme.size());
    const std::string_view host = address.substr(0, address.find('/'));
    if (host == "download") {
        ServePackagedFile(address, reply);
    } else if (host == "time_first") {
        const Ticks sinceEpoch = Port<Clock>::Get().UtcNow() - kUnixEpochTicks;
        // Doubled braces print as single ones, giving {"data":{"t":"1700000000000"}}, in
        // milliseconds.
        reply.Body = fmt::format(R"({{"data":{{"t":"{}"}}}})", sinceEpoch / kTicksPerMillisecond);
    } else if (host == "time_second") {
        reply.Body = fmt::format(R"({{"sysTime2":"{}"}})", DateTime::Now().ToString());
    }
    // Set for an unknown host too, so that its caller isn't left waiting.
    reply.Done = true;
}

}  // namespace brisolet
