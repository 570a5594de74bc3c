#include "data/network/time_replies.h"

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/ports/clock.h"

namespace brisolet {
namespace {

using nlohmann::json;

std::optional<DateTime> FromUnixMilliseconds(std::string_view text) {
    constexpr int64_t kLatest = (kMaxDateTicks - kUnixEpochTicks) / kTicksPerMillisecond;
    const auto milliseconds = ParseNumber<int64_t>(text);
    if (!milliseconds || *milliseconds < 0 || *milliseconds > kLatest) return std::nullopt;
    const Ticks utc = kUnixEpochTicks + *milliseconds * kTicksPerMillisecond;
    // The zone's offset at that moment, not in 1970: under summer time the day would otherwise turn an hour
    // away from the device's.
    return DateTime(utc + Port<Clock>::Get().UtcOffsetAt(utc));
}

/// The text or whole number at that place in a JSON reply; empty for anything else.
std::string MemberOf(const std::string& reply, std::initializer_list<const char*> path) {
    const json document = json::parse(reply, nullptr, false);
    const json* value = &document;
    for (const char* name : path) {
        if (!value->contains(name)) return "";
        value = &value->at(name);
    }
    return value->is_string() ? value->get<std::string>() : value->is_number_integer() ? value->dump() : "";
}

}  // namespace

std::optional<DateTime> ReadFirstTimeReply(const std::string& reply) {
    return FromUnixMilliseconds(MemberOf(reply, {"data", "t"}));
}

std::optional<DateTime> ReadSecondTimeReply(const std::string& reply) {
    return DateTime::Parse(MemberOf(reply, {"sysTime2"}));
}

std::optional<DateTime> ReadObservatoryReply(const std::string& reply) {
    return FromUnixMilliseconds(reply.size() > 2 ? reply.substr(2) : "");
}

std::optional<DateTime> ReadMessagingReply(const std::string& reply) {
    return DateTime::Parse(reply);
}

}  // namespace brisolet
