/*
 * Shows one order in detail: four captioned facts, and below them advice that depends on the
 * order's state. OrderFacts builds the facts as finished text, which the order list uses too. The
 * window works on its own copy of the order, so Bind has to come before the first frame, when Init
 * fills the labels. HelpFor picks the advice, and ContactFor words the support's numbers to go
 * under it.
 */
#include "publisher/orders/pay_order_detail_wnd.h"

#include "engine/core/settings.h"
#include "publisher/orders/pay_offer.h"
#include "shell/ui_helper.h"
#include "ui/label.h"
#include "ui/text/localization.h"

namespace brisolet {
namespace {

/// The caption's colon and its spaces are the language's own.
std::string Captioned(std::string_view key, const std::string& value) {
    return Localize("{0}: {1}", Localize(key), value);
}

std::string GoodsAndPrice(int payId) {
    const auto offer = PayOffer::Find(payId);
    // A pay id without an offer leaves both texts empty, so " ()" is what follows the caption.
    return fmt::format("{} ({})", offer ? offer->GoodsText() : "", offer ? offer->PriceText() : "");
}

/// What to tell of an order in a state: a key, and the sentence that names the support after it.
struct Help {
    // Both views point at string literals, so a Help can be returned and copied freely.
    std::string_view Body;
    std::string_view Phone;
    bool NamesGroup = false;
};

Help HelpFor(EPayDataType state) {
    constexpr std::string_view kPhone = "客服电话：{0}";
    constexpr std::string_view kAnyQuestions = "如有疑问，请拨打客服电话：{0}";
    switch (state) {
        case EPayDataType::none:
            return {
                "发起支付后没有收到成功或失败的反馈，可能是中途退出了支付或网络不佳。"
                "如果已经支付成功，请重新打开游戏领取商品。",
                kPhone};
        case EPayDataType::success: return {"该订单已购买成功，商品已经发放。", kAnyQuestions};
        case EPayDataType::fail: return {"该订单支付失败。如果已经支付成功，请重新打开游戏领取商品。", kPhone};
        case EPayDataType::cancel: return {"该订单在支付过程中被取消。", kAnyQuestions};
        case EPayDataType::successpay_waitverify:
            return {"该订单已支付，正在等待验证结果。如果长时间没有结果，请重新打开游戏领取商品。", kPhone, true};
        case EPayDataType::successpay_verifyfail:
            return {"该订单已支付，但验证失败，可能是支付结果或服务器网络有延迟。请联系客服补单。", kPhone, true};
    }
    // Reached by a value outside the enum. The empty Body makes Init leave the content label
    // untouched.
    return {};
}

/// The support's numbers are settings, and a sentence names only those that are set.
std::string ContactFor(const Help& help) {
    const std::string phone = Settings::Text("support.phone");
    const std::string group = help.NamesGroup ? Settings::Text("support.group") : "";
    // With both numbers set, a joint sentence replaces the state's own. help.Phone is used when
    // there is a phone number and no group to name.
    if (!phone.empty() && !group.empty()) return Localize("客服电话：{0}，客服群：{1}", phone, group);
    if (!group.empty()) return Localize("客服群：{0}", group);
    if (!phone.empty()) return Localize(help.Phone, phone);
    return {};
}

}  // namespace

OrderFacts::OrderFacts(const PayData& order)
    : Number(Captioned("订单号", order.OrderNo)),
      Goods(Captioned("购买商品", GoodsAndPrice(order.PayingId))),
      Time(Captioned("发起时间", DateTime(order.Time).ToString())),
      State(Captioned("订单状态", UIHelper::GetPayDataStateString(order.State))) {}

void PayOrderDetailWnd::OnCreate() {
    mLabel1 = Find<ui::Label>("AnchorCenter/Grid/Label1");
    mLabel2 = Find<ui::Label>("AnchorCenter/Grid/Label2");
    mLabel3 = Find<ui::Label>("AnchorCenter/Grid/Label3");
    mLabel4 = Find<ui::Label>("AnchorCenter/Grid/Label4");
    mLabelContent = Find<ui::Label>("AnchorCenter/LabelContent");
    On("OnClickButtonClose", Window<PayOrderDetailWnd>::Close);
}

void PayOrderDetailWnd::Init() {
    const OrderFacts facts(mPayData);
    mLabel1->SetText(facts.Number);
    mLabel2->SetText(facts.Goods);
    mLabel3->SetText(facts.Time);
    mLabel4->SetText(facts.State);

    const Help help = HelpFor(mPayData.State);
    if (help.Body.empty()) return;
    const std::string contact = ContactFor(help);
    // Both parts are already translated, so they are just joined here; without a contact there is
    // no second line.
    mLabelContent->SetText(contact.empty() ? Localize(help.Body)
                                           : FormatText("{0}\n{1}", Localize(help.Body), contact));
}

}  // namespace brisolet
