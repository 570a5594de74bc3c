/*
 * Fills the shop window with one of three tabs and starts the purchases made there. Opening code,
 * the toggles and several button handlers all arrive at Bind, which stores the tab, and InitType,
 * which empties the grids and rebuilds the chosen one from the tables. Each row carries a pointer
 * to its table entry as user data, and the click handlers read it back from the button's parent,
 * so a buy button has to stay a direct child of its row. Boosters are paid for in diamonds on the
 * spot, while diamond packs and gift packs are noted in members and handed to the payment code.
 */
#include "store/shop/shop_wnd.h"

#include "data/consts.h"
#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/motion/tween.h"
#include "level/windows/fight_pause_wnd.h"
#include "map/hud/in_game_main_wnd.h"
#include "map/windows/level_wnd.h"
#include "shell/dialogs/message_wnd.h"
#include "shell/level_goal.h"
#include "shell/reports.h"
#include "shell/scene_helper.h"
#include "shell/ui_helper.h"
#include "store/resources_wnd.h"
#include "store/shop/purchases.h"
#include "ui/controls/toggle.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/layout/scroll_view.h"
#include "ui/sprite.h"
#include "ui/tweens.h"

namespace brisolet {
namespace {

constexpr int kBestSellerPack = 3;
constexpr int kBestValuePack = 6;
constexpr Vec2 kScrollHome{0, -47};

// Switches from minutes to whole hours at 60: 45 stays 45 minutes, and 120 becomes 2 hours by
// integer division.
std::string DurationText(int minutes) {
    return minutes < 60 ? Localize("{0}分钟", minutes) : fmt::format("{}{}", minutes / 60, Localize("小时"));
}

void ReportItemBought(const ShopItem& offer, const ItemBase& item) {
    Report(
        "item", "diamon_buy_item",
        WithPlace(
            {{"item_id", item.ID}, {"item_name", item.Name}, {"item_count", offer.Num}, {"diamond_cost", offer.Gem}}));
    ReportDiamondsSpent("商城购买" + item.Name, offer.Gem);
}

}  // namespace

void ShopWnd::OnCreate() {
    mScrollView = Find<ui::ScrollView>("AnchorCenter/Scroll View");
    mItemGrid = mScrollView->Find<ui::Grid>("ItemGrid");
    mItemControlItem = mItemGrid->Find("ItemControlItem");
    mItemGemGrid = mScrollView->Find<ui::Grid>("ItemGemGrid");
    mItemControlGem = mItemGemGrid->Find("ItemControlGem");
    mItemLiBaoTable = mScrollView->Find<ui::Table>("ItemLiBaoTable");
    mItemLiBaoGrid = mItemLiBaoTable->Find<ui::Grid>("ItemLiBaoGrid");
    mItemControlLiBao = mItemLiBaoGrid->Find("ItemControlLiBao");
    mItemLiBaoLimitGrid = mItemLiBaoTable->Find<ui::Grid>("ItemLiBaoLimitGrid");
    mItemControlLiBaoLimit = mItemLiBaoLimitGrid->Find("ItemControlLiBaoLimit");
    mToggleItem = Find<ui::Toggle>("AnchorCenter/SpriteBgToggle/ToggleItem");
    mToggleGem = Find<ui::Toggle>("AnchorCenter/SpriteBgToggle/ToggleGem");
    mToggleLiBao = Find<ui::Toggle>("AnchorCenter/SpriteBgToggle/ToggleLiBao");
    mTransformTitle = Find("AnchorCenter/SpriteTitle");
    mButtonLiBao = Find("AnchorCenter/ButtonLiBao");
    // The four row templates stay hidden because only the rows made from them are meant to be
    // seen; the banner waits until Bind is called with `title`.
    for (const auto& object :
         {mItemControlItem, mItemControlGem, mItemControlLiBao, mItemControlLiBaoLimit, mTransformTitle}) {
        object->SetActive(false);
    }

    for (const char* name : {"OnToggleItem", "OpenBuyItemWnd"}) On(name, [this] { PickTab(EShopWnd::ITEM); });
    for (const char* name : {"OnToggleGem", "OpenRechargeWnd"}) On(name, [this] { PickTab(EShopWnd::GEM); });
    On("OnToggleLiBao", &ShopWnd::OnToggleLiBao);
    On("OnClickButtonItem", &ShopWnd::OnClickButtonItem);
    On("OnClickButtonGem", &ShopWnd::OnClickButtonGem);
    On("OnClickButtonLiBao", &ShopWnd::OnClickButtonLiBao);
    On("OnClickButtonClose", &ShopWnd::OnClickButtonClose);
    On("OnClickClose", Window<ShopWnd>::Close);
}

// A false `title` leaves the banner as it is instead of hiding it, which is why PickTab takes it
// down itself.
void ShopWnd::Bind(EShopWnd type, bool title) {
    mType = type;
    if (title) {
        mTransformTitle->SetActive(true);
        ui::RestartTweens(*mTransformTitle);
    }
    InitType();
}

void ShopWnd::HideTitle() {
    mTransformTitle->SetActive(false);
}

void ShopWnd::PickTab(EShopWnd type) {
    // Has to come before Bind, which overwrites mType. Picking the current tab again keeps the
    // banner but still rebuilds the rows.
    if (type != mType) HideTitle();
    Bind(type);
}

void ShopWnd::InitType() {
    // Clears the grids of every tab, not just the current one, because they share one scroll view
    // and the previous tab's rows would stay in it.
    for (const auto& grid : {mItemGrid, mItemGemGrid, mItemLiBaoGrid, mItemLiBaoLimitGrid}) grid->Clear();
    mTopLiBaoTime.clear();
    switch (mType) {
        case EShopWnd::ITEM: InitItem(); break;
        case EShopWnd::GEM: InitGem(); break;
        case EShopWnd::LIBAO: InitLiBao(); break;
    }
    mScrollView->SpringTo(kScrollHome);
    // Runs for every tab, since the red mark sits on the gift-pack toggle, which can be seen from
    // the others too.
    LiBaoCheckRed();

    // In a level there is no resource bar to read the diamonds from.
    ShowChild("AnchorTop/Balance", !Window<ResourcesWnd>::Exist());
    At<ui::Label>(GetObject(), "AnchorTop/Balance/Label")->SetNumber(PlayerDataHelper::Gem);
}

void ShopWnd::InitItem() {
    mToggleItem->SetOn(true);
    for (const ShopItem& offer : ShopItemManager::Instance().GetAllItem()) AddItem(offer);
    mItemGrid->Reposition();
}

void ShopWnd::AddItem(const ShopItem& offer) {
    const ItemBase* item = ItemBaseManager::Instance().GetItem(offer.ItemID);
    // An offer without a known item is logged and skipped, so the rest of the tab still fills.
    if (!item) return Log::Error("ShopWnd: offer {} sells the unknown item {}", offer.ID, offer.ItemID);
    Object& row = mItemGrid->AddRow(*mItemControlItem, std::to_string(item->ID));
    // Stores the address of the table entry, not a copy, so the table must keep its entries in
    // place while the row exists.
    WindowExtensions::SetUserData(row, &offer);

    // A locked item trades its icon and count for the lock and greys the button, but keeps name
    // and price. The greying is only visual; OnClickButtonItem checks the lock again.
    const bool unlocked = IsItemUnlocked(*item);
    At(row, "SpriteLock")->SetActive(!unlocked);
    At(row, "SpriteNum")->SetActive(unlocked);
    ShowStock(row, item->ID);
    const auto icon = At<ui::Sprite>(row, "SpriteIcon");
    icon->SetActive(unlocked);
    icon->SetSprite(item->Icon);
    icon->UseNaturalSize();
    At<ui::Label>(row, "LabelName")->SetLocalized(item->Name);
    At<ui::Label>(row, "LabelNum")->SetLocalized("购买{0}个", offer.Num);
    At<ui::Label>(row, "ButtonBuy/Label")->SetNumber(offer.Gem);
    At(row, "ButtonBuy/Grey")->SetActive(!unlocked);
}

void ShopWnd::InitGem() {
    mToggleGem->SetOn(true);
    for (const ShopPay& pack : ShopPayManager::Instance().GetAllItem()) {
        if (pack.Plantform == Consts::LIBAO_PLATFORM) AddGem(pack);
    }
    mItemGemGrid->Reposition();
}

void ShopWnd::AddGem(const ShopPay& pack) {
    Object& row = mItemGemGrid->AddRow(*mItemControlGem);
    WindowExtensions::SetUserData(row, &pack);
    // A pack whose Time is 0 hides both the badge and the duration, so the text set below goes
    // unseen.
    At(row, "SpriteWuDi")->SetActive(pack.Time > 0);
    At(row, "SpriteNum")->SetActive(pack.Time > 0);
    At<ui::Label>(row, "SpriteNum/Label")->SetText(DurationText(pack.Time));
    At<ui::Sprite>(row, "SpriteIcon")->SetSprite(pack.Icon);
    At<ui::Label>(row, "LabelName")->SetText(fmt::format("{} {}", pack.Gem, Localize("钻石")));
    At<ui::Label>(row, "ButtonBuy/Label")->SetText(UIHelper::GetLocalPrice(pack.ID, pack.RMB, pack.RMBios));
    At(row, "SpriteChangXiao")->SetActive(pack.ID == kBestSellerPack);
    At(row, "SpriteChaoZhi")->SetActive(pack.ID == kBestValuePack);
}

void ShopWnd::OnToggleLiBao() {
    // Must be cleared before PickTab, because InitType ends up in LiBaoCheckRed, which reads this
    // flag to decide on the red mark.
    SceneHelper::NewLiBaoOpen = false;
    PickTab(EShopWnd::LIBAO);
}

void ShopWnd::OnClickButtonItem(Object& sender) {
    const Object& row = *sender.Parent();
    const auto* offer = WindowExtensions::GetUserData<ShopItem>(row);
    const ItemBase* item = offer ? ItemBaseManager::Instance().GetItem(offer->ItemID) : nullptr;
    // Stops on a row without an offer, on an item the table lacks and on a locked item, before any
    // diamonds are compared.
    if (!item || !IsItemUnlocked(*item)) return;
    // Having exactly the price is enough: 30 diamonds buy an offer that costs 30, and 29 bring up
    // the message box.
    if (PlayerDataHelper::Gem < offer->Gem) {
        const auto box = MessageWnd::Notify(Localize("钻石不够啦，是否买点钻石？"), EMessageStyle::OK_CANCEL);
        box->ConfirmHandler = {this, [this] { Bind(EShopWnd::GEM); }};
        return;
    }
    // The purchase needs the row, so it comes before InitType, which clears the grid the row
    // stands in. `offer` and `item` point into the tables and can still be used for the report at
    // the end.
    BuyShopItem(*offer, row, mScrollView->GetObject());
    InitType();
    ResourcesWnd::Refresh();
    Window<LevelWnd>::IfOpen(&LevelWnd::InitItem);
    Window<FightPauseWnd>::IfOpen(&FightPauseWnd::Init);
    ReportItemBought(*offer, *item);
}

void ShopWnd::OnClickButtonGem(Object& sender) {
    mUserPay = WindowExtensions::GetUserData<ShopPay>(*sender.Parent());
    if (!mUserPay) return;
    payType = 0;
    Player().StartPaying(mUserPay->ID);
}

void ShopWnd::OnClickButtonLiBao(Object& sender) {
    const auto* pack = WindowExtensions::GetUserData<LiBaoPayBase>(*sender.Parent());
    // Ownership is checked again at the click, as the row may have been built before the pack was
    // bought.
    if (!pack || Player().OwnsGiftPack(pack->ID)) return;
    mLiBaoPayBase = pack;
    payType = 1;
    BuyGiftPack(pack);
}

void ShopWnd::OnClickButtonClose() {
    Window<ShopWnd>::Close();
    if (SceneHelper::LastWinLevel != Consts::LIBAO_UNLOCK_LEVEL) return;
    // Resetting the level makes the follow-up below happen once; the next time the shop is closed,
    // the check above returns early.
    SceneHelper::LastWinLevel = 0;
    constexpr float kUntilClosed = 0.5f;
    // The timer belongs to the program and its callback captures nothing, because this window is
    // already closing and must not be touched half a second later.
    Tween::AfterRealTime(Owner::Program(), kUntilClosed,
                         [] { Window<InGameMainWnd>::IfOpen(&InGameMainWnd::PressLiBao); });
}

}  // namespace brisolet
