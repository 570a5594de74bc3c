/*
 * Sells a machine's next level to a player who is short of gold, taking the gold at hand and
 * diamonds for the remainder. UpgradeOffer supplies the price and the split. Init shows that
 * split, and OnClickButtonUpgrade works it out again, charges it, grants the level and closes the
 * window. Bind has to set the machine before the first frame, when Init first reads it.
 */
#include "store/upgrade/exchange_gold_wnd.h"

#include "data/player_data_helper.h"
#include "data/tables.h"
#include "shell/reports.h"
#include "shell/scene_helper.h"
#include "store/shop/purchases.h"
#include "store/shop/vip_wnd.h"
#include "store/upgrade/free_gold_wnd.h"
#include "store/upgrade/upgrade_offer.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/sprite.h"

namespace brisolet {
namespace {

int GoldHeld() {
    return PlayerDataHelper::GetGold(SceneHelper::ChapterId());
}

}  // namespace

void ExchangeGoldWnd::OnCreate() {
    mTableLeft = Find<ui::Table>("AnchorCenter/ItemControl/TableLeft");
    mTableRight = Find<ui::Table>("AnchorCenter/ItemControl/TableRight");
    mSpriteIconLeft = Find<ui::Sprite>("AnchorCenter/ItemControl/TableLeft/SpriteIcon");
    mLabelLeft = Find<ui::Label>("AnchorCenter/ItemControl/TableLeft/LabelGold");
    mLabelRight = Find<ui::Label>("AnchorCenter/ItemControl/TableRight/LabelGold");
    mItemLiBaoGrid = Find<ui::Grid>("ItemLiBaoGrid");
    mItemControlLiBao = Find("ItemLiBaoGrid/ItemControlLiBao");
    mItemControlItem = Find("ItemLiBaoGrid/ItemControlItem");
    mItemControlLiBao->SetActive(false);
    mItemControlItem->SetActive(false);
    On("OnClickButtonUpgrade", &ExchangeGoldWnd::OnClickButtonUpgrade);
    On("OnClickButtonItem", [] { Window<VipWnd>::Open(); });
    On("OnClickButtonClose", Window<ExchangeGoldWnd>::Close);
}

void ExchangeGoldWnd::OnWindowReopen() {
    BaseWindow::OnWindowReopen();
    Init();
}

// Runs again at a reopening, as the gold held may have changed meanwhile. Without an offer the
// amounts are left as they were.
void ExchangeGoldWnd::Init() {
    mSpriteIconLeft->SetSprite(SceneHelper::GoldSprite());
    mItemLiBaoGrid->Reposition();
    const auto offer = UpgradeOffer::For(mFoodId);
    if (!offer) return;
    const auto [goldUsed, diamonds] = offer->ExchangeFor(GoldHeld());
    mLabelLeft->SetNumber(goldUsed);
    // The step's own diamond price comes on top of the diamonds that replace gold: 66 for the gold
    // and 5 for the step show as 71.
    mLabelRight->SetNumber(diamonds + offer->Diamonds());
    mTableLeft->Reposition();
    mTableRight->Reposition();
}

void ExchangeGoldWnd::OnClickButtonUpgrade() {
    const auto offer = UpgradeOffer::For(mFoodId);
    if (!offer) return;
    // Split anew, because the gold held may differ from what Init drew. Nothing is charged before
    // the whole diamond sum has been checked.
    const auto [goldUsed, diamonds] = offer->ExchangeFor(GoldHeld());
    if (!HasDiamondsOrOpenShop(diamonds + offer->Diamonds())) return;
    PlayerDataHelper::AddGold(SceneHelper::ChapterId(), -goldUsed);
    PlayerDataHelper::AddZuan(-(diamonds + offer->Diamonds()));
    // The full gold price counts towards the task, even where diamonds stood in for part of it.
    offer->Grant(offer->Gold());
    Window<ExchangeGoldWnd>::Close();
    FreeGoldWnd::Offer();

    const LevelSetup& scene = *SceneHelper::CurrentScene;
    Track("BuyMoney",
          {{"Diamond", diamonds}, {"RegionId", scene.RegionId}, {"FoodId", mFoodId}, {"LevelId", scene.ID}});
    ReportDiamondsSpent(fmt::format("升级菜{}", mFoodId), diamonds);
    offer->ReportUpgrade(goldUsed, diamonds);
}

}  // namespace brisolet
