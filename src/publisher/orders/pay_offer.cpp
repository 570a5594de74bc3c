/*
 * Turns a pay id into one uniform offer, whichever table sells it, and words its goods and price
 * for the player and the game SDK. PayOffer::Find picks the table by the range that the id falls
 * in, and one of three helpers copies the row into a PayOffer. The text methods then work from
 * that copy.
 */
#include "publisher/orders/pay_offer.h"

#include "data/consts.h"
#include "data/tables.h"
#include "engine/core/strings.h"
#include "shell/ui_helper.h"
#include "ui/text/localization.h"

namespace brisolet {
namespace {

using enum PayOffer::EKind;

std::optional<PayOffer> FindDiamondPack(int payId) {
    const ShopPay* pack = ShopPayManager::Instance().GetItem(payId, Consts::LIBAO_PLATFORM);
    if (!pack) return std::nullopt;
    const RewardBase goods{.Dimond = pack->Gem, .WuDiTime = pack->Time};
    return PayOffer{payId, DiamondPack, fmt::format("{}钻", pack->Gem), pack->RMB, pack->RMBios, goods};
}

std::optional<PayOffer> FindGiftPack(int payId) {
    const LiBaoPayBase* pack = LiBaoPayBaseManager::Instance().GetItem(payId, Consts::LIBAO_PLATFORM);
    // Null stands for a missing pack as well as a missing reward, so after the one check below
    // both can be read.
    const RewardBase* goods = pack ? RewardBaseManager::Instance().GetItem(pack->Reward) : nullptr;
    if (!goods) return std::nullopt;
    return PayOffer{payId, GiftPack, pack->Name, pack->RMB, pack->RMBios, *goods};
}

std::optional<PayOffer> FindWeeklyCard(int payId) {
    const ZhouKaPayBase* card = ZhouKaPayBaseManager::Instance().GetItem(payId, Consts::LIBAO_PLATFORM);
    if (!card) return std::nullopt;
    return PayOffer{payId, WeeklyCard, card->Name, card->RMB, card->RMBios, {}, card->TotalDay};
}

}  // namespace

std::optional<PayOffer> PayOffer::Find(int payId) {
    if (payId < Consts::kFirstGiftPackPayId) return FindDiamondPack(payId);
    return payId < Consts::kFirstWeeklyCardPayId ? FindGiftPack(payId) : FindWeeklyCard(payId);
}

std::string PayOffer::GoodsText() const {
    return Kind == DiamondPack ? Localize("{0}钻石", Goods.Dimond) : Localize(Name);
}

std::string PayOffer::PriceText() const {
    return UIHelper::GetLocalPrice(PayId, RMB, RMBios);
}

std::string PayOffer::FenText() const {
    // "6" gives "600". Seven significant digits hide float's rounding noise, and a price that
    // doesn't parse gives "0".
    return fmt::format("{:.7g}", ParseNumber<float>(RMB).value_or(0) * 100);
}

}  // namespace brisolet
