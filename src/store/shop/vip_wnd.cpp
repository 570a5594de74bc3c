/*
 * Shows the weekly card and lets one confirm button serve both to buy it and to collect its gift.
 * Init looks up the card, writes the texts and chooses what is visible from HasCard and
 * IsGiftWaiting; it runs on the first frame, on reopening and after a gift is collected. Between
 * those calls only the time left is refreshed, once a frame.
 */
#include "store/shop/vip_wnd.h"

#include "data/consts.h"
#include "data/network_manager.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/settings.h"
#include "engine/ports/device.h"
#include "shell/ui_helper.h"
#include "store/reward_wnd.h"
#include "ui/label.h"
#include "ui/layout/grid.h"

namespace brisolet {
namespace {

void OpenPage(std::string_view page) {
    // Simplified Chinese gets the "zh" page and every other language the English one, so "privacy"
    // ends in privacy_en.html for them.
    const char* language = Localization::Language() == ELanguage::ChineseSimplified ? "zh" : "en";
    Port<Device>::Get().OpenUrl(
        fmt::format("{}/cimages/img/promo/page/protocol/3/{}_{}.html", Settings::Text("hosts.pages"), page, language));
}

}  // namespace

bool VipWnd::HasCard() {
    return Player().UserAttrib().VipTime > 0;
}

// Says nothing about the card, so callers pair it with HasCard. The days are compared for equality
// only: any online day other than the stored one makes a gift wait.
bool VipWnd::IsGiftWaiting() {
    return Network().mIsOnlineDateTimeInit &&
           Player().UserAttrib().VipGotRewardDate != Network().mOnlineDateTimeNow.Day();
}

void VipWnd::OnCreate() {
    mLabelTitle = Find<ui::Label>("AnchorCenter/LabelTitle");
    mButtonConfirm = Find("AnchorCenter/ButtonConfirm");
    mLabelButton = mButtonConfirm->Find<ui::Label>("Label");
    mLabelButtonTip = mButtonConfirm->Find<ui::Label>("LabelTip");
    mLabelButtonGot = mButtonConfirm->Find<ui::Label>("LabelGot");
    mLabelName = Find<ui::Label>("AnchorCenter/LabelName");
    mLabelTime = Find<ui::Label>("AnchorCenter/LabelTime");
    mLabelGoldEachDay = Find<ui::Label>("AnchorCenter/Grid/ItemControl/Sprite/Label");
    mLabelHaveGot = Find<ui::Label>("AnchorCenter/LabelHaveGot");
    mTableContent = Find<ui::Table>("AnchorCenter/SpriteContent/Scroll View/ItemLiBaoTable");
    mLabelContent = mTableContent->Find<ui::Label>("LabelContent");
    mLabelHaveGot->SetActive(false);

    On("OnClickButtonConfirm", &VipWnd::OnClickButtonConfirm);
    On("OnClickButtonClose", Window<VipWnd>::Close);
    On("OnClickButtonYinSi", [] { OpenPage("privacy"); });
    On("OnClickButtonShiYong", [] { OpenPage("protocol"); });
}

void VipWnd::OnWindowReopen() {
    BaseWindow::OnWindowReopen();
    Init();
}

void VipWnd::Init() {
    mZhouKaPayBase = ZhouKaPayBaseManager::Instance().GetItem(Consts::kFirstWeeklyCardPayId, Consts::LIBAO_PLATFORM);
    if (!mZhouKaPayBase) return;
    ShowTexts(*mZhouKaPayBase);
    // Has to follow ShowTexts, which puts the trial note into the same label; with a card, the
    // countdown replaces it.
    ShowTimeLeft();

    // Without a card the button shows the trial texts, with a card and a waiting gift it shows the
    // gift text, and otherwise it gives way to mLabelHaveGot.
    const bool nothingToCollect = HasCard() && !IsGiftWaiting();
    mButtonConfirm->SetActive(!nothingToCollect);
    mLabelHaveGot->SetActive(nothingToCollect);
    mLabelButton->SetActive(!HasCard());
    mLabelButtonTip->SetActive(!HasCard());
    mLabelButtonGot->SetActive(HasCard() && IsGiftWaiting());
}

void VipWnd::ShowTexts(const ZhouKaPayBase& card) {
    mPriceString = UIHelper::GetLocalPrice(card.ID, card.RMB, card.RMBios);
    const std::string& price = mPriceString;
    mLabelButton->SetLocalized("开始试用");
    mLabelButtonTip->SetLocalized("试用3天,之后每周{0}", price);
    // One text, so that each language puts the words around the number its own way; in Chinese it reads
    // "领取", the number and "钻石" run together.
    mLabelButtonGot->SetLocalized("领取{0}钻石", fmt::format("[FFE46B]{}[-]", card.Diamond));
    mLabelName->SetLocalized("{0}即可获得以下内容:", "[00FFFF]" + price + "[-]");
    mLabelGoldEachDay->SetLocalized("每日领取{0}钻石", card.Diamond);
    // Offline no gift counts as waiting, so a card holder sees this label instead of the button;
    // it then has to tell of the failed connection.
    mLabelHaveGot->SetLocalized(Network().mIsOnlineDateTimeInit ? "已领取" : "网路连接失败！部分活动将不可用！");
    mLabelTime->SetLocalized("每位用户只能享受一次试用哦");
    mLabelContent->SetLocalized("自动续费订阅免责声明{0}", price);
    mTableContent->Reposition();
}

void VipWnd::ShowTimeLeft() {
    const Ticks left = Player().UpdateVipTime();
    if (HasCard()) mLabelTime->SetLocalized("剩余 {0}", CountdownText(left));
}

void VipWnd::OnClickButtonConfirm() {
    if (!mZhouKaPayBase) return;
    if (!HasCard()) return Player().StartPaying(mZhouKaPayBase->ID);
    if (!IsGiftWaiting()) return;
    // The day is stored before the gift is granted, so a second press finds nothing waiting. Init
    // then swaps the button for the label.
    Player().UserAttrib().VipGotRewardDate = Network().mOnlineDateTimeNow.Day();
    RewardWnd::Grant(RewardBaseManager::Instance().GetItem(mZhouKaPayBase->RewardId));
    Init();
}

}  // namespace brisolet
