#include <nlohmann/json.hpp>

#include "data/consts.h"
#include "data/network_manager.h"
#include "engine/core/strings.h"
#include "engine/ports/clock.h"
#include "engine/web/web_request.h"

namespace brisolet {
namespace {

using nlohmann::json;

std::optional<DateTime> FromUnixMilliseconds(std::string_view text) {
    constexpr int64_t kLatest = (kMaxDateTicks - kUnixEpochTicks) / kTicksPerMillisecond;
    const auto milliseconds = ParseNumber<int64_t>(text);
    if (!milliseconds || *milliseconds < 0 || *milliseconds > kLatest) return std::nullopt;
    const Ticks utc = kUnixEpochTicks + *milliseconds * kTicksPerMillisecond;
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

std::optional<DateTime> ReadFirstService(const std::string& reply) {
    return FromUnixMilliseconds(MemberOf(reply, {"data", "t"}));
}

std::optional<DateTime> ReadSecondService(const std::string& reply) {
    return DateTime::Parse(MemberOf(reply, {"sysTime2"}));
}

}  // namespace

Routine NetworkManager::GetOnlineDate(bool showError) {
    mIsOnlineDateTimeInit = false;
    co_await AskForDate(Consts::OnlineTimeUrl_TaoBao(), ReadFirstService);
    if (!mIsOnlineDateTimeInit) co_await AskForDate(Consts::OnlineTimeUrl_Suning(), ReadSecondService);
    if (!mIsOnlineDateTimeInit && showError) OnComplete();
}

Routine NetworkManager::GetOnlineDateFromObservatory() {
    return AskForDate(Consts::OnlineTimeUrl(), [](const std::string& reply) {
        return FromUnixMilliseconds(reply.size() > 2 ? reply.substr(2) : "");
    });
}

Routine NetworkManager::GetOnlineDateFromMessaging() {
    return AskForDate(Consts::OnlineTimeUrl_QQ(), [](const std::string& reply) { return DateTime::Parse(reply); });
}

Routine NetworkManager::AskForDate(std::string address, DateReader read) {
    const WebRequest request = WebRequest::Get(address);
    co_await request;
    if (const auto date = request.HasFailed() ? std::nullopt : read(request.Text())) {
        mOnlineDateTimeNow = *date;
        mIsOnlineDateTimeInit = true;
        mSystemDayOnlineDayOffset = DateTime::Now().Day() - date->Day();
    }
    co_await NextFrame();
}

bool NetworkManager::IsOnlineDateStale() const {
    return !mIsOnlineDateTimeInit || DateTime::Now().Day() != mOnlineDateTimeNow.Day() + mSystemDayOnlineDayOffset;
}

Routine NetworkManager::GetGongGao() {
    const WebRequest request = WebRequest::Get(Consts::GetDownloadUrl("gg.txt"));
    co_await request;
    if (!request.HasFailed()) {
        const auto texts = Split(request.Text(), '|');
        mGongGao.assign(texts.begin(), texts.end());
    }
    co_await NextFrame();
}

}  // namespace brisolet
