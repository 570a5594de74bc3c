#include "data/consts.h"
#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "level/windows/fight_fail_wnd.h"
#include "shell/dialogs/message_wnd.h"
#include "shell/level_goal.h"
#include "shell/reports.h"
#include "shell/scene_helper.h"
#include "shell/ui_helper.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/sound.h"
#include "ui/sprite.h"

namespace brisolet {
namespace {

/// The first pack of a group is offered this often, and then the second once.
constexpr int kOffersOfFirstPack = 10;

/// What would have helped in a kind of level.
struct Remedy {
    int PackGroup;
    int* TimesOffered;
    int ShopItemId;  ///< for those who have bought one of the packs
};

std::optional<Remedy> RemedyFor(const LevelSetup& level) {
    if (IsPlayedForGold(level)) return Remedy{4, &SceneHelper::FightFailLiBaoCountMoney, 5};
    if (level.Timer > 0) return Remedy{6, &SceneHelper::FightFailLiBaoCountNoTime, 1};
    if (level.Timer == 0) return Remedy{5, &SceneHelper::FightFailLiBaoCountTime, 2};
    return std::nullopt;
}

bool IsBought(const LiBaoPayBase* pack) {
    return std::ranges::count(Player().UserAttrib().LiBaoGot, pack->ID) > 0;
}

/// Null while it is locked.
const ItemBase* ItemOnSale(const ShopItem* offer) {
    const ItemBase* item = offer ? ItemBaseManager::Instance().GetItem(offer->ItemID) : nullptr;
    return item && IsItemUnlocked(*item) ? item : nullptr;
}

void ShowOwned(const Object& card, int itemId) {
    At<ui::Label>(card, "SpriteNum/Label")->SetLocalized("剩余 {0}", Player().BackPack().FindItemCountWaitBase(itemId));
}

void FlyToCount(Object& card) {
    constexpr int kLift = 200;
    Object& icon = *At(card, "SpriteIcon");
    icon.SetDepth(icon.Depth() + kLift);
    UIHelper::FlyIconAnim(card, icon, icon.Position(), At(card, "SpriteNum")->Position(), 2, 0, 0.5f, 0, {}, true);
    icon.SetDepth(icon.Depth() - kLift);
}

}  // namespace

void FightFailWnd::InitLiBao() {
    const auto remedy = RemedyFor(*SceneHelper::CurrentScene);
    if (!remedy || !Player().CheckLevelFinished(Consts::LIBAO_UNLOCK_LEVEL)) return;
    const auto packs = UIHelper::FindLiBaoByGroup(remedy->PackGroup);
    if (packs.size() < 2) return;

    mItemLiBaoGrid->Clear();
    if (std::ranges::any_of(packs, IsBought)) {
        mShopBase = ShopItemManager::Instance().GetItem(remedy->ShopItemId);
        return OfferItem();
    }
    int& timesOffered = *remedy->TimesOffered;
    const bool first = timesOffered < kOffersOfFirstPack;
    timesOffered = first ? timesOffered + 1 : 0;
    mLiBaoPayBase = packs[first ? 0 : 1];
    OfferPack();
}

void FightFailWnd::OfferPack() {
    const LiBaoPayBase& pack = *mLiBaoPayBase;
    const Object& card = mItemLiBaoGrid->AddRow(*mItemControlLiBao);
    At<ui::Label>(card, "SpriteTitle/LabelName")->SetLocalized(pack.Name);
    At<ui::Label>(card, "ButtonLiBao/Label")->SetText(UIHelper::GetLocalPrice(pack.ID, pack.RMB, pack.RMBios));
    const auto oldPrice = At<ui::Label>(card, "LabelPriceOld");
    const auto discount = At<ui::Label>(card, "LabelZhe");
    oldPrice->SetActive(pack.Zhe >= 1);
    discount->SetActive(pack.Zhe >= 1);
    if (pack.Zhe >= 1) {
        oldPrice->SetText(UIHelper::GetLocalPriceZhe(pack.ID, pack.RMB, pack.RMBios, pack.Zhe));
        discount->SetText(UIHelper::GetZheText(pack.Zhe));
    }

    const RewardBase* reward = RewardBaseManager::Instance().GetItem(pack.Reward);
    if (!reward) return;
    const auto cells = At<ui::Grid>(card, "Grid");
    UIHelper::FillRewardLiBao(*reward, *cells, *At(card, "ItemControl"), true);
    if (UIHelper::ComputerRewardSize(*reward) == 1) cells->GetObject().SetLocalScale(1.5f);
}

void FightFailWnd::OfferItem() {
    const ItemBase* item = ItemOnSale(mShopBase);
    if (!item) return;
    const Object& card = mItemLiBaoGrid->AddRow(*mItemControlItem);
    At(card, "SpriteLock")->SetActive(false);
    At<ui::Sprite>(card, "SpriteIcon")->SetSprite(item->Icon);
    At<ui::Label>(card, "LabelName")->SetText(fmt::format("{}+{}", Localize(item->Name), mShopBase->Num));
    At<ui::Label>(card, "ButtonBuy/Label")->SetNumber(mShopBase->Gem);
    ShowOwned(card, item->ID);
}

void FightFailWnd::CloseLiBao() {
    mItemLiBaoGrid->GetObject().SetActive(false);
}

void FightFailWnd::OnClickButtonLiBao() {
    if (!mLiBaoPayBase || IsBought(mLiBaoPayBase)) return;
}

void FightFailWnd::BindBuyDone() {
    if (!mLiBaoPayBase) MessageWnd::Notify(Localize("购买失败"));
}

void FightFailWnd::OnClickButtonItem(Object& sender) {
    const ItemBase* item = ItemOnSale(mShopBase);
    if (!item || PlayerDataHelper::Gem < mShopBase->Gem) return;
    PlayerDataHelper::AddZuan(-mShopBase->Gem);
    Player().BackPack().AddItemOverlap(item->ID, mShopBase->Num);
    Player().Save();
    ui::PlaySound("buy");
    FlyToCount(*sender.Parent());
    ShowOwned(*sender.Parent(), item->ID);
    Track("BuyItem", {{"ItemId", item->ID},
                      {"ItemNum", mShopBase->Num},
                      {"Diamond", mShopBase->Gem},
                      {"Level", Player().UserAttrib().MapPoint}});
}

}  // namespace brisolet
