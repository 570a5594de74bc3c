/*
 * Chooses and sells the one offer on the window of a lost level. InitLiBao finds the remedy for
 * the kind of level and shows either a gift pack or, for those who own a pack of that group, a
 * shop item. The choice stays in mLiBaoPayBase or mShopBase, which the click handlers read later.
 */
#include "data/consts.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "level/windows/fight_fail_wnd.h"
#include "shell/level_goal.h"
#include "shell/scene_helper.h"
#include "shell/ui_helper.h"
#include "store/shop/purchases.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/sprite.h"

namespace brisolet {
namespace {

/// The first pack of a group is offered this often, and then the second once.
constexpr int kOffersOfFirstPack = 10;
constexpr float kLoneCellScale = 1.5f;

/// What would have helped in a kind of level.
struct Remedy {
    int PackGroup;
    // Points at a counter in SceneHelper, so the tally outlives this window.
    int* TimesOffered;
    int ShopItemId;  ///< for those who have bought one of the packs
};

// The order matters: a level played for gold gets the gold remedy even if it also has a timer. A
// negative timer gets no offer.
std::optional<Remedy> RemedyFor(const LevelSetup& level) {
    if (IsPlayedForGold(level)) return Remedy{4, &SceneHelper::FightFailLiBaoCountMoney, 5};
    if (level.Timer > 0) return Remedy{6, &SceneHelper::FightFailLiBaoCountNoTime, 1};
    if (level.Timer == 0) return Remedy{5, &SceneHelper::FightFailLiBaoCountTime, 2};
    return std::nullopt;
}

bool IsBought(const LiBaoPayBase* pack) {
    return Player().OwnsGiftPack(pack->ID);
}

/// Null while it is locked.
const ItemBase* ItemOnSale(const ShopItem* offer) {
    const ItemBase* item = offer ? ItemBaseManager::Instance().GetItem(offer->ItemID) : nullptr;
    return item && IsItemUnlocked(*item) ? item : nullptr;
}

}  // namespace

void FightFailWnd::InitLiBao() {
    const auto remedy = RemedyFor(*SceneHelper::CurrentScene);
    if (!remedy || !Player().CheckLevelFinished(Consts::LIBAO_UNLOCK_LEVEL)) return;
    const auto packs = UIHelper::FindLiBaoByGroup(remedy->PackGroup);
    // Both the first and the second pack are needed for the rotation below.
    if (packs.size() < 2) return;

    mItemLiBaoGrid->Clear();
    if (std::ranges::any_of(packs, IsBought)) {
        mShopBase = ShopItemManager::Instance().GetItem(remedy->ShopItemId);
        return OfferItem();
    }
    int& timesOffered = *remedy->TimesOffered;
    const bool first = timesOffered < kOffersOfFirstPack;
    // Counts 0 to 9 offer the first pack and end at 10; the next offer is the second pack and sets
    // the count back to 0, a cycle of eleven.
    timesOffered = first ? timesOffered + 1 : 0;
    mLiBaoPayBase = packs[first ? 0 : 1];
    OfferPack();
}

void FightFailWnd::OfferPack() {
    const Object& card = mItemLiBaoGrid->AddRow(*mItemControlLiBao);
    ShowGiftPackOffer(card, *mLiBaoPayBase, true);
    const RewardBase* reward = RewardBaseManager::Instance().GetItem(mLiBaoPayBase->Reward);
    // A pack with a single reward has its grid enlarged.
    if (reward && UIHelper::ComputerRewardSize(*reward) == 1) At(card, "Grid")->SetLocalScale(kLoneCellScale);
}

void FightFailWnd::OfferItem() {
    const ItemBase* item = ItemOnSale(mShopBase);
    // The grid has been cleared by now, so a locked or unknown item leaves it empty.
    if (!item) return;
    const Object& card = mItemLiBaoGrid->AddRow(*mItemControlItem);
    At(card, "SpriteLock")->SetActive(false);
    At<ui::Sprite>(card, "SpriteIcon")->SetSprite(item->Icon);
    At<ui::Label>(card, "LabelName")->SetText(fmt::format("{}+{}", Localize(item->Name), mShopBase->Num));
    At<ui::Label>(card, "ButtonBuy/Label")->SetNumber(mShopBase->Gem);
    ShowStock(card, item->ID);
}

void FightFailWnd::CloseLiBao() {
    mItemLiBaoGrid->GetObject().SetActive(false);
}

void FightFailWnd::OnClickButtonLiBao() {
    BuyGiftPack(mLiBaoPayBase, {this, &FightFailWnd::BindBuyDone});
}

void FightFailWnd::BindBuyDone() {
    CompleteGiftPackPurchase(mLiBaoPayBase);
}

void FightFailWnd::OnClickButtonItem(Object& sender) {
    // ItemOnSale also turns away a null mShopBase, so it has to come before the price is read.
    if (!ItemOnSale(mShopBase) || !HasDiamondsOrOpenShop(mShopBase->Gem)) return;
    Object& card = *sender.Parent();
    BuyShopItem(*mShopBase, card, card);
    // The stock on the card is written again because the purchase may have changed it.
    ShowStock(card, mShopBase->ItemID);
}

}  // namespace brisolet
