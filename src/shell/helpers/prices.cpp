/*
 * Builds the texts for prices, discounts and order states, converts between pay ids and product
 * ids, and adds up what the player has paid. Some price methods format the amount they are given
 * with a yuan sign; the others turn the pay id into a product id and ask the SDK.
 */
#include "data/consts.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/strings.h"
#include "publisher/orders/pay_offer.h"
#include "publisher/tromb_game_sdk.h"
#include "shell/ui_helper.h"
#include "ui/text/localization.h"

namespace brisolet {
namespace {

bool IsSimplifiedChinese() {
    return Localization::Language() == ELanguage::ChineseSimplified;
}

std::string PriceText(std::string_view amount) {
    return IsSimplifiedChinese() ? Localize("¥{0}元", amount) : FormatText("¥{0}", amount);
}

int WholePriceOf(int payId) {
    const auto offer = PayOffer::Find(payId);
    // An unknown id or a price that doesn't parse counts as 0 and so adds nothing to `GetPaidRMB`.
    return offer ? ParseNumber(offer->RMB).value_or(0) : 0;
}

}  // namespace

std::vector<const LiBaoPayBase*> UIHelper::FindLiBaoByGroup(int group) {
    std::vector<const LiBaoPayBase*> packs;
    for (const auto& pack : LiBaoPayBaseManager::Instance().GetAllItem()) {
        // Group 0 stands for no group and gives an empty list, even if packs carry it.
        if (group != 0 && pack.Group == group && pack.Plantform == Consts::LIBAO_PLATFORM) packs.push_back(&pack);
    }
    return packs;
}

std::string UIHelper::GetLocalPrice(int, std::string_view price, std::string_view) {
    return PriceText(price);
}

std::string UIHelper::GetLocalPriceZhe(int, std::string_view price, std::string_view, int discount) {
    if (discount < 1) return PriceText(price);
    // Works back from the reduced price to the full one, with `discount` as the tenths still paid:
    // 40 at 8 gives 40 * 10 / 8 = 50. Fractions are cut off, so 30 at 7 gives 42. Below 1 there is
    // no discount to undo.
    const float full = ParseNumber<float>(price).value_or(0) * 10 / static_cast<float>(discount);
    return PriceText(fmt::format("{:.0f}", std::trunc(full)));
}

std::string UIHelper::GetZheText(int discount) {
    // Simplified Chinese names the tenths still paid, other languages the percentage taken off: 8
    // becomes 8 or 20.
    return Localize("{0}折", IsSimplifiedChinese() ? discount : 100 - 10 * discount);
}

std::string UIHelper::BuildProductId(int payId) {
    return Consts::APP_IDENTIFIER_PurchaserAdd + std::to_string(payId);
}

int UIHelper::ParseProductId(std::string_view productId) {
    // Reads what follows the last dot, so "a.b.12" gives 12; anything that isn't a number gives 0.
    return ParseNumber(Split(productId, '.').back()).value_or(0);
}

std::string UIHelper::GetLocalPriceString(int payId) {
    return TrombGameSDK::GetLocalPrice(BuildProductId(payId));
}

float UIHelper::GetLocalPriceFloat(int payId) {
    return TrombGameSDK::GetLocalPriceFloat(BuildProductId(payId));
}

std::string UIHelper::GetLocalPriceCountry(int payId) {
    return TrombGameSDK::GetLocalPriceCountry(BuildProductId(payId));
}

int UIHelper::GetPaidRMB() {
    int paid = 0;
    for (const PayData& order : Player().PayDatas().List) {
        // Orders still waiting for verification, or that failed it, don't count.
        if (order.State == EPayDataType::success) paid += WholePriceOf(order.PayingId);
    }
    return paid;
}

std::string UIHelper::GetPayDataStateString(EPayDataType state) {
    switch (state) {
        case EPayDataType::success: return Localize("购买成功");
        case EPayDataType::fail: return Localize("支付失败");
        case EPayDataType::cancel: return Localize("取消支付");
        case EPayDataType::successpay_waitverify: return Localize("等待验证");
        case EPayDataType::successpay_verifyfail: return Localize("验证失败");
        default: return Localize("未收到支付反馈结果");
    }
}

}  // namespace brisolet
