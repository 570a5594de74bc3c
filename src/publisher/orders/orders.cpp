// The life of a purchase order, from its start to whatever the game SDK answers.

#include <algorithm>

#include "data/player_data_manager.h"
#include "engine/ports/device.h"
#include "publisher/orders/order_reports.h"
#include "publisher/orders/pay_offer.h"
#include "publisher/orders/pay_waiting_wnd.h"
#include "publisher/tromb_game_sdk.h"
#include "shell/dialogs/message_wnd.h"
#include "shell/main_script.h"
#include "shell/ui_helper.h"

namespace brisolet {
namespace {

using enum EPayDataType;

constexpr int kPaymentWaitSeconds = 60;
constexpr int kQueryWaitSeconds = 30;

// Searches from the oldest order and gives the first match, or null. The pointer leads into the
// player's own list, so a change through it changes the record itself, and it mustn't be kept
// across anything that replaces the list.
PayData* FindOrder(auto&& matches) {
    auto& orders = Player().PayDatas().List;
    const auto found = std::ranges::find_if(orders, matches);
    return found != orders.end() ? &*found : nullptr;
}

// A cancelled order still counts as unpaid, so a payment or a failure reported after the cancel
// can move it on.
bool IsUnpaid(const PayData& order) {
    return order.State == none || order.State == cancel;
}

void Await(const PayData& order, int seconds) {
    // Kept by number and not by pointer, so the order is looked up afresh for each answer.
    MainScript::mPayingData = order.OrderNo;
    Window<PayWaitingWnd>::Open()->BindTimeOutS(seconds);
}

}  // namespace

PayData* PlayerDataManager::GetPayDataByOrderNo(std::string_view orderNo) {
    return FindOrder([=](const PayData& order) { return order.OrderNo == orderNo; });
}

PayData* PlayerDataManager::GetPayDataByMonoGateOrderNo(std::string_view no) {
    return FindOrder([=](const PayData& order) { return order.MonoGateOrderNo == no; });
}

PayData& PlayerDataManager::NewPayDataByOrderNo(std::string_view orderNo) {
    PayData* order = GetPayDataByOrderNo(orderNo);
    // A known number gives back its existing record, with its old time; an unknown one is appended
    // at the end.
    return order ? *order : PayDatas().List.emplace_back(PayData{.OrderNo = std::string(orderNo), .Time = Now()});
}

PayData* PlayerDataManager::OrderInProgress() {
    return MainScript::mPayingData ? GetPayDataByOrderNo(*MainScript::mPayingData) : nullptr;
}

void PlayerDataManager::StartPaying(int appleId, const Callback&) {
    // One order at a time: a second request does nothing while the first is in progress.
    if (OrderInProgress()) return;
    if (!Port<Device>::Get().IsOnline()) return MessageWnd::NotifyNoNetwork();
    const auto offer = PayOffer::Find(appleId);
    if (!offer) return Log::Error("PlayerDataManager: nothing is sold under pay id {}", appleId);

    // With ID 42 and three orders in the list, this gives "42-4".
    const std::string orderNo = fmt::format("{}-{}", UserAttrib().ID, PayDatas().List.size() + 1);
    PayData& order = NewPayDataByOrderNo(orderNo);
    // The record may be an existing one, so its state and the channel's number are reset as well.
    order.PayingId = appleId;
    order.State = none;
    order.MonoGateOrderNo.clear();
    // Saved before the SDK is called, so the order is on record even if the game is closed during
    // the payment.
    Save();

    Await(order, kPaymentWaitSeconds);
    TrombGameSDK::paySDK(offer->FenText(), UIHelper::BuildProductId(appleId), offer->Name, orderNo, orderNo);
    ReportOrderStarted(*offer, orderNo);
}

void PlayerDataManager::QueryUnansweredOrder() {
    // An order that the channel never numbered can't be asked about, and must not hide one that can.
    const PayData* unanswered =
        FindOrder([](const PayData& order) { return order.State == none && !order.MonoGateOrderNo.empty(); });
    if (!unanswered) return;
    Await(*unanswered, kQueryWaitSeconds);
    TrombGameSDK::QueryOrderDetail(unanswered->MonoGateOrderNo);
}

void PlayerDataManager::PayingSuccessWaitVerify(int appleId) {
    PayData* order = OrderInProgress();
    // The id must be that of the order in progress, or a different purchase would be marked as
    // paid.
    if (appleId <= 0 || !order || order->PayingId != appleId) return;
    if (IsUnpaid(*order)) order->State = successpay_waitverify;
    Save();
}

void PlayerDataManager::PayingCancel(std::string_view error) {
    if (PayData* order = OrderInProgress()) {
        // A late cancel must not undo a payment or a failure already noted.
        if (order->State == none) order->State = cancel;
        Save();
    }
    if (!error.empty()) MessageWnd::Notify(error);
    EndPaying();
}

void PlayerDataManager::PayingFail(std::string_view error) {
    if (PayData* order = OrderInProgress()) {
        if (IsUnpaid(*order)) order->State = fail;
        // A payment that was awaiting its check keeps the fact that it was made. A successful
        // order matches neither line and stays as it is.
        if (order->State == successpay_waitverify) order->State = successpay_verifyfail;
        Save();
    }
    if (!error.empty()) MessageWnd::Notify(error);
    EndPaying();
}

void PlayerDataManager::EndPaying() {
    // Until this is reset, StartPaying refuses a new order.
    MainScript::mPayingData.reset();
    Window<PayWaitingWnd>::Close();
}

}  // namespace brisolet
