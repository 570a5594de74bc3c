/*
 * Holds the steps that the selling windows have in common. Diamond purchases check the balance,
 * take the price and, in BuyShopItem, hand over the goods and save. Gift packs go through an order
 * instead, which BuyGiftPack starts and CompleteGiftPackPurchase ends. The three functions that
 * show a pack build on each other, from picture to price to contents.
 */
#include "store/shop/purchases.h"

#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/assets/assets.h"
#include "shell/dialogs/message_wnd.h"
#include "shell/reports.h"
#include "shell/ui_helper.h"
#include "store/shop/shop_wnd.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/sound.h"
#include "ui/sprite.h"

namespace brisolet {
namespace {

void FlyIconToStock(const Object& row, Object& parent) {
    constexpr int kLift = 200;
    constexpr float kStartScale = 2;
    constexpr float kSeconds = 0.5f;
    Object& icon = *At(row, "SpriteIcon");
    // Raised while the copy is made, so that the copy flies above the row; a depth of 10 becomes
    // 210 and is put back afterwards.
    icon.SetDepth(icon.Depth() + kLift);
    UIHelper::FlyIconAnim(parent, icon, icon.Position(), At(row, "SpriteNum")->Position(), kStartScale, 0, kSeconds, 0,
                          {}, true);
    icon.SetDepth(icon.Depth() - kLift);
}

}  // namespace

bool HasDiamondsOrOpenShop(int price) {
    // A balance equal to the price is enough: 50 diamonds pay a price of 50.
    if (PlayerDataHelper::Gem >= price) return true;
    Window<ShopWnd>::Open()->Bind(EShopWnd::GEM, true);
    return false;
}

bool PayDiamondsOrOpenShop(int price) {
    if (!HasDiamondsOrOpenShop(price)) return false;
    PlayerDataHelper::AddZuan(-price);
    return true;
}

void ShowStock(const Object& row, int itemId) {
    At<ui::Label>(row, "SpriteNum/Label")->SetLocalized("拥有 {0}", Player().BackPack().FindItemCountWaitBase(itemId));
}

void BuyShopItem(const ShopItem& offer, const Object& row, Object& flightParent) {
    // The balance is not looked at here, so HasDiamondsOrOpenShop belongs before the call. Price
    // and goods both change before the one save, so neither is stored without the other.
    PlayerDataHelper::AddZuan(-offer.Gem);
    Player().BackPack().AddItemOverlap(offer.ItemID, offer.Num);
    Player().Save();
    ui::PlaySound("buy");
    FlyIconToStock(row, flightParent);
    Track("BuyItem", {{"ItemId", offer.ItemID},
                      {"ItemNum", offer.Num},
                      {"Diamond", offer.Gem},
                      {"Level", Player().UserAttrib().MapPoint}});
}

void BuyGiftPack(const LiBaoPayBase* pack, const Callback& completion) {
    // When no order is started, the completion is not called either.
    if (pack && !Player().OwnsGiftPack(pack->ID)) Player().StartPaying(pack->ID, completion);
}

void CompleteGiftPackPurchase(const LiBaoPayBase* pack) {
    if (pack) return Player().BindBuyDone(pack->ID);
    MessageWnd::Notify(Localize("购买失败"));
}

void ShowGiftPackPicture(const Object& root, const LiBaoPayBase& pack) {
    const std::string name = fmt::format("gift_pack_{}", pack.ID);
    auto* picture = root.Find<ui::Sprite>("SpriteGift");
    // Pack 117 looks for gift_pack_117; if the sprite or that picture is absent, the layout's own
    // picture stays.
    if (picture && Assets::FindSprite(name)) picture->SetSprite(name);
}

void ShowGiftPackPrice(const Object& row, const LiBaoPayBase& pack) {
    ShowGiftPackPicture(row, pack);
    At<ui::Label>(row, "SpriteTitle/LabelName")->SetLocalized(pack.Name);
    At<ui::Label>(row, "ButtonLiBao/Label")->SetText(UIHelper::GetLocalPrice(pack.ID, pack.RMB, pack.RMBios));

    const auto oldPrice = At<ui::Label>(row, "LabelPriceOld");
    const auto discount = At<ui::Label>(row, "LabelZhe");
    // A Zhe of 0 hides both labels, and the price on the button stands alone.
    oldPrice->SetActive(pack.Zhe > 0);
    discount->SetActive(pack.Zhe > 0);
    oldPrice->SetText(UIHelper::GetLocalPriceZhe(pack.ID, pack.RMB, pack.RMBios, pack.Zhe));
    discount->SetText(UIHelper::GetZheText(pack.Zhe));
}

void ShowGiftPackOffer(const Object& row, const LiBaoPayBase& pack, bool withNames) {
    ShowGiftPackPrice(row, pack);
    Object& cell = *At(row, "Grid/ItemControl");
    // Hidden before the reward is looked up, so that a pack without a reward row shows no empty
    // cell.
    cell.SetActive(false);
    if (const RewardBase* reward = RewardBaseManager::Instance().GetItem(pack.Reward)) {
        UIHelper::FillRewardLiBao(*reward, *At<ui::Grid>(row, "Grid"), cell, withNames);
    }
}

}  // namespace brisolet
