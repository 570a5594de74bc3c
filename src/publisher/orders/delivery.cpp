// Hands over the goods of a paid order, once.

#include <algorithm>

#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "level/items/use_item_wnd.h"
#include "level/windows/fight_fail_wnd.h"
#include "map/hud/in_game_main_wnd.h"
#include "publisher/orders/order_reports.h"
#include "publisher/orders/pay_offer.h"
#include "shell/dialogs/message_wnd.h"
#include "store/resources_wnd.h"
#include "store/reward_wnd.h"
#include "store/shop/buy_heart_wnd.h"
#include "store/shop/li_bao_wnd.h"
#include "store/shop/shop_wnd.h"
#include "store/shop/vip_wnd.h"
#include "ui/text/localization.h"

namespace brisolet {
namespace {

using enum PayOffer::EKind;

/// Must not save: the goods and the order's state are written together.
void AddGoods(const PayOffer& offer) {
    auto& user = Player().UserAttrib();
    switch (offer.Kind) {
        case DiamondPack:
            PlayerDataHelper::AddZuan(offer.Goods.Dimond);
            if (offer.Goods.WuDiTime > 0) Player().AddWuDiTime(offer.Goods.WuDiTime);
            break;
        case GiftPack:
            Player().AddRewardBase(&offer.Goods);
            // `OwnsGiftPack` looks for this entry, and `Deliver` then doesn't give the pack again.
            // The other two kinds leave none, so they can be bought repeatedly.
            user.LiBaoGot.push_back(offer.PayId);
            break;
        // Counted from now, whatever `VipTime` held before: a card of 7 days ends at `Now() + 7 *
        // kTicksPerDay`.
        case WeeklyCard: user.VipTime = Now() + offer.CardDays * kTicksPerDay; break;
    }
}

void RefreshBalances() {
    Window<ShopWnd>::IfOpen([](auto& shop) {
        shop.HideTitle();
        shop.InitType();
    });
    ResourcesWnd::Refresh();
    Window<UseItemWnd>::IfOpen(&UseItemWnd::UpdateZuan);
}

void ShowDiamondPack() {
    MessageWnd::Notify(Localize("购买成功"));
    RefreshBalances();
}

void ShowGiftPack(const RewardBase& goods) {
    Window<RewardWnd>::Open()->BindRewardBase(goods);
    RefreshBalances();
    Window<LiBaoWnd>::Close();
    Window<FightFailWnd>::IfOpen(&FightFailWnd::CloseLiBao);
    Window<InGameMainWnd>::IfOpen(&InGameMainWnd::InitLiBaoButton);
    Window<BuyHeartWnd>::Close();
}

void ShowWeeklyCard() {
    Window<ShopWnd>::IfOpen(&ShopWnd::HideTitle);
    Window<VipWnd>::IfOpen([](auto& window) {
        window.Init();
        MessageWnd::Notify(Localize("订阅成功"));
    });
    ResourcesWnd::Refresh();
}

void ShowGoods(const PayOffer& offer) {
    switch (offer.Kind) {
        case DiamondPack: return ShowDiamondPack();
        case GiftPack: return ShowGiftPack(offer.Goods);
        case WeeklyCard: return ShowWeeklyCard();
    }
}

}  // namespace

bool PlayerDataManager::OwnsGiftPack(int payId) {
    return std::ranges::count(UserAttrib().LiBaoGot, payId) > 0;
}

void PlayerDataManager::BindBuyDone(int appleId) {
    // `Deliver` still reads and marks the order in progress, so `EndPaying` has to follow it.
    Deliver(appleId, OrderInProgress());
    EndPaying();
}

void PlayerDataManager::Deliver(int payId, PayData* order) {
    const auto offer = PayOffer::Find(payId);
    // Returns before the order is touched, so it isn't marked as delivered and nothing is saved.
    if (!offer) return Log::Error("PlayerDataManager: pay id {} is paid for, but its goods are unknown", payId);

    // `std::exchange` marks the order and returns its former state in one step: success means a
    // repeated call, anything else a first delivery. Without an order this is false, and the gift
    // pack check below decides alone.
    const bool wasDelivered = order && std::exchange(order->State, EPayDataType::success) == EPayDataType::success;
    // Saves although no goods are added: an owned gift pack may come with a new order that was
    // marked just now.
    if (wasDelivered || (offer->Kind == GiftPack && OwnsGiftPack(payId))) return Save();

    AddGoods(*offer);
    // Comes before the windows and the reports, so that an error in either can't cost the player
    // the goods.
    Save();
    ShowGoods(*offer);
    ReportOrderDelivered(*offer, order ? order->OrderNo : "0");
}

}  // namespace brisolet
