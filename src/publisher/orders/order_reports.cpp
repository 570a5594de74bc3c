/*
 * Tells the analytics services about an order twice: `ReportOrderStarted` opens it, and
 * `ReportOrderDelivered`, which `Deliver` calls after saving the goods, closes it. Both send the
 * "payment" report through `ReportOrder`, where the status tells them apart, and both send nothing
 * in cheat mode. Prices are held as text and parsed where a service wants a number.
 */
#include "publisher/orders/order_reports.h"

#include "data/consts.h"
#include "data/player_data_manager.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/ports/analytics.h"
#include "publisher/orders/pay_offer.h"
#include "shell/reports.h"

namespace brisolet {
namespace {

using enum PayOffer::EKind;

constexpr int kStatusStarted = 1;
constexpr int kStatusDelivered = 3;

void ReportOrder(const PayOffer& offer, const std::string& orderNo, int status) {
    ReportFields fields = WithPlace({{"item_id", offer.PayId},
                                     {"item_name", offer.Name},
                                     {"item_count", 1},
                                     {"diamond_got", offer.Goods.Dimond},
                                     {"gold_got", offer.Goods.Gold},
                                     {"item_order_id", orderNo}});
    // Appended after the fields that `WithPlace` returns. A delivered order, status 3, gives
    // `if_suc` 1, and a started one, status 1, gives 0.
    fields.insert(fields.end(), {{"leve_progress", Player().UserAttrib().Level},
                                 {"money_paid", offer.RMB},
                                 {"money_type", "¥"},
                                 {"paid_type", ""},
                                 {"order_status", status},
                                 {"if_suc", status == kStatusDelivered ? 1 : 0}});
    Report("payment", "shop_buy", fields);
}

void ReportOverseasSale(const PayOffer& offer) {
    // A price that can't be parsed becomes 0, so the sale is still reported, but with no revenue.
    const double dollars = ParseNumber<double>(offer.RMBios).value_or(0);
    Port<Attribution>::Get().SendRevenue(Settings::Text("attribution.purchase_token"), dollars, "USD");

    // Whatever is neither a diamond pack nor a gift pack falls to "vip", so a new kind of offer
    // needs its own branch here.
    const char* itemType = offer.Kind == DiamondPack ? "zuan" : offer.Kind == GiftPack ? "libao" : "vip";
    Port<GameAnalytics>::Get().SendBusinessEvent({.Currency = "¥",
                                                  .Amount = ParseNumber(offer.FenText()).value_or(0),
                                                  .ItemType = itemType,
                                                  .ItemId = std::to_string(offer.PayId)});
}

}  // namespace

void ReportOrderStarted(const PayOffer& offer, const std::string& orderNo) {
    if (Consts::CheatMode) return;
    ReportOrder(offer, orderNo, kStatusStarted);
    // `CompleteCharge` later passes only the order number, so the price and the diamonds have to
    // be given here, under that same number.
    Port<MainAnalytics>::Get().RequestCharge({.OrderNo = orderNo,
                                              .ProductId = std::to_string(offer.PayId),
                                              .Amount = ParseNumber<double>(offer.RMB).value_or(0),
                                              .Currency = "CNY",
                                              .VirtualCurrencyAmount = static_cast<double>(offer.Goods.Dimond),
                                              .PaymentType = "MonoGate"});
}

void ReportOrderDelivered(const PayOffer& offer, const std::string& orderNo) {
    if (Consts::CheatMode) return;
    Track("Pay", {{"PayId", offer.PayId}, {"Money", offer.RMB}, {"Level", Player().UserAttrib().MapPoint}});
    ReportOrder(offer, orderNo, kStatusDelivered);
    // A gift pack's diamonds aren't reported as gained here; their number is only in the
    // `diamond_got` field of `ReportOrder`.
    if (offer.Kind == DiamondPack) ReportDiamondsGained(fmt::format("商城支付ID:{}", offer.PayId), offer.Goods.Dimond);
    Port<MainAnalytics>::Get().CompleteCharge(orderNo);
    if (Consts::GLOBAL_VERSION > 0) ReportOverseasSale(offer);
}

}  // namespace brisolet
