// The game SDK's "Pay" callbacks. They may come late, twice or out of order.

#include "data/player_data_manager.h"
#include "engine/core/strings.h"
#include "publisher/tromb_cb_message.h"
#include "shell/main_script.h"
#include "ui/text/localization.h"

namespace brisolet {
namespace {

enum EPayCode { kPaid = 0, kPaidWithoutNumbers = 2, kCancelled = 3, kFailedSilently = 4, kNumbered = 10 };

struct OrderNumbers {
    std::string_view Game;
    std::string_view Channel;
};

/// From "game's number|product|channel's number".
OrderNumbers ReadNumbers(std::string_view data) {
    const auto fields = Split(data, '|');
    return fields.size() >= 3 ? OrderNumbers{fields[0], fields[2]} : OrderNumbers{};
}

void DeliverOrderInProgress() {
    if (const PayData* order = Player().OrderInProgress()) Player().BindBuyDone(order->PayingId);
}

void OnPaid(OrderNumbers numbers) {
    PayData* byGame = numbers.Game.empty() ? nullptr : Player().GetPayDataByOrderNo(numbers.Game);
    PayData* byChannel = numbers.Channel.empty() ? nullptr : Player().GetPayDataByMonoGateOrderNo(numbers.Channel);
    const PayData* named = byGame ? byGame : byChannel;
    if (!named || named == Player().OrderInProgress()) return DeliverOrderInProgress();

    // An earlier order's late answer, which leaves the one in progress waiting for its own. The channel's
    // number alone is enough only where the game's is left out.
    PayData* order = numbers.Game.empty() ? byChannel : byGame;
    if (!order || order->PayingId <= 0 || order->State == EPayDataType::success) return;
    if (Player().OrderInProgress()) return Player().Deliver(order->PayingId, order);
    // With none in progress, the answered order takes its place until it is delivered.
    MainScript::mPayingData = order->OrderNo;
    Player().BindBuyDone(order->PayingId);
}

void OnNumbered(const std::string& channelOrderNo) {
    PayData* order = Player().OrderInProgress();
    if (!order) return;
    order->MonoGateOrderNo = channelOrderNo;
    Player().Save();
}

}  // namespace

void TrombCBMessage::OnPayCallback(int code, const std::string& data) {
    Log::Info("OnPayCallback code={} data={}", code, data);
    if (!Player().HasData()) return;
    switch (code) {
        case kNumbered: return OnNumbered(data);
        case kPaid: return OnPaid(ReadNumbers(data));
        case kPaidWithoutNumbers: return DeliverOrderInProgress();
        case kCancelled: return Player().PayingCancel(Localize("取消支付"));
        case kFailedSilently: return Player().PayingFail("");
        default:
            return Player().PayingFail(fmt::format("{} ({})", Localize("交易失败,详情可查看游戏设置内订单列表"), data));
    }
}

}  // namespace brisolet
