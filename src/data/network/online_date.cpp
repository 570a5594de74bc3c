/*
 * Asks web services for the date and notes how the device's day differs from it, so that a later
 * change of day shows without asking again. The requests go through `AskForDate`, which differs
 * only by address and reply reader. A failed read leaves the earlier date and flag alone; only
 * `GetOnlineDate` clears the flag first.
 */
#include "data/consts.h"
#include "data/network/time_replies.h"
#include "data/network_manager.h"
#include "engine/core/strings.h"
#include "engine/web/web_request.h"

namespace brisolet {

Routine NetworkManager::GetOnlineDate(bool showError) {
    mIsOnlineDateTimeInit = false;
    co_await AskForDate(Consts::OnlineTimeUrl_TaoBao(), ReadFirstTimeReply);
    // The second service is asked only if the first gave no date.
    if (!mIsOnlineDateTimeInit) co_await AskForDate(Consts::OnlineTimeUrl_Suning(), ReadSecondTimeReply);
    if (!mIsOnlineDateTimeInit && showError) OnComplete();
}

Routine NetworkManager::GetOnlineDateFromObservatory() {
    return AskForDate(Consts::OnlineTimeUrl(), ReadObservatoryReply);
}

Routine NetworkManager::GetOnlineDateFromMessaging() {
    return AskForDate(Consts::OnlineTimeUrl_QQ(), ReadMessagingReply);
}

// The address is taken by value, as the routine outlives the temporaries its callers pass.
Routine NetworkManager::AskForDate(std::string address, DateReader read) {
    const WebRequest request = WebRequest::Get(address);
    co_await request;
    if (const auto date = request.HasFailed() ? std::nullopt : read(request.Text())) {
        mOnlineDateTimeNow = *date;
        mIsOnlineDateTimeInit = true;
        // Device on the 16th, online the 15th: the offset is 1, and the date goes stale once the
        // device's day is no longer 15 + 1.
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
    // On failure the former announcements stay.
    if (!request.HasFailed()) {
        const auto texts = Split(request.Text(), '|');
        mGongGao.assign(texts.begin(), texts.end());
    }
    co_await NextFrame();
}

}  // namespace brisolet
