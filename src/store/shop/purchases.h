#pragma once

#include "data/tables/shop_rows.h"
#include "engine/scene/object.h"

// What the windows that sell something share.
namespace brisolet {

// Diamonds

/// With too few, opens the shop on its diamond tab and answers false.
[[nodiscard]] bool HasDiamondsOrOpenShop(int price);
/// The same, and takes them if they are there. The caller saves.
[[nodiscard]] bool PayDiamondsOrOpenShop(int price);

// Items

/// Writes how many the player has into the row's "SpriteNum/Label".
void ShowStock(const Object& row, int itemId);
/// Trades diamonds, which the player must have, for the offer; saves and reports it. A copy of the row's
/// "SpriteIcon", made under `flightParent`, flies to its "SpriteNum".
void BuyShopItem(const ShopItem& offer, const Object& row, Object& flightParent);

// Gift packs

/// Starts its order, unless it is null or the player owns it.
void BuyGiftPack(const LiBaoPayBase* pack, const Callback& completion = {});
/// Delivers the pack as paid for, or without one tells the player that the purchase failed.
void CompleteGiftPackPurchase(const LiBaoPayBase* pack);
/// Gives the root's "SpriteGift", if it has one, the pack's own picture, if that has one.
void ShowGiftPackPicture(const Object& root, const LiBaoPayBase& pack);
/// That, and fills the row's "SpriteTitle/LabelName", "ButtonLiBao/Label", "LabelPriceOld" and "LabelZhe".
void ShowGiftPackPrice(const Object& row, const LiBaoPayBase& pack);
/// That, and the contents in the row's "Grid", from the template "Grid/ItemControl".
void ShowGiftPackOffer(const Object& row, const LiBaoPayBase& pack, bool withNames);

}  // namespace brisolet
