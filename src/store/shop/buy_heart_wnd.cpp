/*
 * Offers hearts for diamonds or a video, and a gift pack beside them. OnFirstFrame decides what is
 * on show: the video if one is ready and the day's count allows it, the pack if InitLiBao finds
 * one. The diamond refill and the video change the player's data, save and close the window, while
 * the pack runs through an order and comes back in BindBuyDone.
 */
#include "store/shop/buy_heart_wnd.h"

#include "data/consts.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "map/windows/level_wnd.h"
#include "shell/main_script.h"
#include "shell/ui_helper.h"
#include "store/resources_wnd.h"
#include "store/reward_wnd.h"
#include "store/shop/purchases.h"
#include "store/shop/vip_wnd.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/sound.h"

namespace brisolet {
namespace {

constexpr int kRefillPrice = 50;
constexpr int kRefillHearts = PlayerDataManager::kMaxHearts;
constexpr int kVideosADay = 5;
constexpr int kPlainVideoOffers = 3;
constexpr int kUnlimitedMinutes = 10;
constexpr int kDailyPackPayId = 117;
constexpr int kShareId = 1;

/// A player who keeps passing the video by is offered more for it.
bool VideoGivesUnlimitedHearts() {
    // OfferVideo raises the press count before it asks, so counts of 1 to 3 promise one heart and
    // a count of 4 the unlimited minutes. Once a video has been watched and VideoCount2 is above
    // 0, the single heart is back.
    return MainScript::mPlayVideoBuyHeartPressCount > kPlainVideoOffers && Player().UserAttrib().VideoCount2 == 0;
}

void ReportRefill(int levelId) {
    Track("BuyHeart", {{"Type", 0}, {"Num", 1}, {"LevelId", levelId}});
    Report("gameplay", "energe_buy",
           {{"before_buy_energe", 0},
            {"after_buy_energe", kRefillHearts},
            {"energe_bought", kRefillHearts},
            {"diamond_cost", kRefillPrice}});
    ReportDiamondsSpent("买体力", kRefillPrice);
}

}  // namespace

void BuyHeartWnd::OnCreate() {
    mLabelDesc = Find<ui::Label>("AnchorCenter/LabelContent");
    mButtonVedio = Find("AnchorCenter/ButtonVedio");
    mLabelVedio = Find<ui::Label>("AnchorCenter/ButtonVedio/Label");
    mHongXinGrid = Find("AnchorCenter/Grid");
    mButtonShare = Find("AnchorCenter/ButtonShare");
    mItemConttrolShare = Find("AnchorCenter/ButtonShare/Background/ItemControl");
    mItemLiBaoGrid = Find<ui::Grid>("ItemLiBaoGrid");
    mItemControlLiBao = Find("ItemLiBaoGrid/ItemControlLiBao");
    mItemControlItem = Find("ItemLiBaoGrid/ItemControlItem");
    for (const auto& object : {mItemControlLiBao, mItemControlItem, mButtonVedio, mButtonShare}) {
        object->SetActive(false);
    }
    At<ui::Label>(GetObject(), "AnchorCenter/ButtonConfirm/Label")->SetNumber(kRefillPrice);

    On("OnClickButtonConfirm", &BuyHeartWnd::OnClickButtonConfirm);
    On("OnClickButtonCancel", Window<BuyHeartWnd>::Close);
    On("OnClickButtonVedio", &BuyHeartWnd::OnClickButtonVedio);
    // The pack is read at the press, not here, as InitLiBao has yet to choose it.
    On("OnClickButtonLiBao", [this] { BuyGiftPack(mLiBaoPayBase, {this, &BuyHeartWnd::BindBuyDone}); });
    On("OnClickButtonItem", &BuyHeartWnd::OnClickButtonItem);
    On("OnClickButtonShare", &BuyHeartWnd::OnClickButtonShare);
}

void BuyHeartWnd::OnFirstFrame() {
    // A VideoCount2 of 4 still allows an offer and 5 does not; on the Google ad channel the count
    // sets no limit.
    const bool videosLeft = Player().UserAttrib().VideoCount2 < kVideosADay || UIHelper::isGoogleAdChannel();
    if (MainScript::PlayVideoIsReady() && videosLeft) OfferVideo();
    InitLiBao();
}

void BuyHeartWnd::OfferVideo() {
    mButtonVedio->SetActive(true);
    mLabelDesc->SetActive(false);
    ++MainScript::mPlayVideoBuyHeartPressCount;
    mLabelVedio->SetLocalized(VideoGivesUnlimitedHearts() ? "无限+{0}分钟" : "修复一颗", kUnlimitedMinutes);
}

void BuyHeartWnd::InitLiBao() {
    // Cleared first, so that for a player who has not finished the unlock level, or who owns the
    // pack, the button has no pack and BuyGiftPack does nothing.
    mLiBaoPayBase = nullptr;
    if (!Player().CheckLevelFinished(Consts::LIBAO_UNLOCK_LEVEL)) return;
    if (!Player().OwnsGiftPack(kDailyPackPayId)) {
        mLiBaoPayBase = LiBaoPayBaseManager::Instance().GetItem(kDailyPackPayId, Consts::LIBAO_PLATFORM);
    }
    mItemLiBaoGrid->Clear();
    if (mLiBaoPayBase) ShowGiftPackOffer(mItemLiBaoGrid->AddRow(*mItemControlLiBao), *mLiBaoPayBase, false);
    mItemLiBaoGrid->Reposition();
}

void BuyHeartWnd::BindBuyDone() {
    CompleteGiftPackPurchase(mLiBaoPayBase);
}

void BuyHeartWnd::OnClickButtonConfirm() {
    // If the diamonds are short, the shop has been opened and this window stays. Otherwise the
    // price and the hearts go into one save.
    if (!PayDiamondsOrOpenShop(kRefillPrice)) return;
    Player().AddHeartForce(kRefillHearts);
    Player().Save();
    ui::PlaySound("buy");
    ResourcesWnd::Refresh();
    Window<BuyHeartWnd>::Close();
    ReportRefill(mLevelId);
}

void BuyHeartWnd::OnClickButtonVedio() {
    const auto watched = [] {
        Window<BuyHeartWnd>::IfOpen(&BuyHeartWnd::AddOneHeart);
        ResourcesWnd::Refresh();
    };
    MainScript::PlayVideo("BuyHeart", {Owner::Program(), watched});
}

void BuyHeartWnd::AddOneHeart() {
    mButtonVedio->SetActive(false);
    // Has to be asked before VideoCount2 goes up; asked afterwards it would answer false, and a
    // player who was promised 10 unlimited minutes would get one heart.
    if (VideoGivesUnlimitedHearts()) {
        Player().AddWuDiTime(kUnlimitedMinutes);
    } else {
        Player().AddHeartForce(1);
    }
    ++Player().UserAttrib().VideoCount2;
    Player().Save();
    Window<BuyHeartWnd>::Close();
}

void BuyHeartWnd::OnClickButtonItem() {
    Window<VipWnd>::Open();
    Window<LevelWnd>::Close();
    Window<BuyHeartWnd>::Close();
}

void BuyHeartWnd::OnClickButtonShare() {
    const auto shared = [] {
        // The reward needs the window to be open still and GLOBAL_VERSION to be 0 or less; the bar
        // is refreshed either way.
        if (const auto window = Window<BuyHeartWnd>::Instance(); window && Consts::GLOBAL_VERSION <= 0) {
            window->AddShareReward();
            window->mButtonShare->SetActive(false);
            Window<BuyHeartWnd>::Close();
        }
        ResourcesWnd::Refresh();
    };
    MainScript::startShare("tili", {Owner::Program(), shared});
}

void BuyHeartWnd::AddShareReward() {
    RewardWnd::GrantForShare(kShareId, RewardBaseManager::Instance().GetItem(mShareRewardBaseId));
}

}  // namespace brisolet
