/*
 * Shows the state of the lollipop machine and two ways to hurry it. Init decides between the video
 * button and the diamond button, while OnFrame turns the time left into a clock and a price.
 * Paying moves the saved start time back, so the batch counts as ready, and a finished video
 * grants one lollipop and runs Init again. Both the display and the payment rest on the same saved
 * start time.
 */
#include "map/windows/bang_bang_tang_wnd.h"

#include "data/consts.h"
#include "data/player_data_manager.h"
#include "map/hud/in_game_main_wnd.h"
#include "map/map_rules.h"
#include "shell/main_script.h"
#include "shell/ui_helper.h"
#include "store/resources_wnd.h"
#include "store/reward_wnd.h"
#include "store/shop/purchases.h"
#include "store/shop/vip_wnd.h"
#include "ui/label.h"
#include "ui/layout/grid.h"

namespace brisolet {
namespace {

constexpr int kVideosPerDay = 10;
constexpr Ticks kTimeBoughtByADiamond = 6 * kTicksPerMinute;

}  // namespace

void BangBangTangWnd::OnCreate() {
    mLabelName = Find<ui::Label>("AnchorCenter/LabelName");
    mLabelTime = Find<ui::Label>("AnchorCenter/LabelTime");
    mLabelPrice = Find<ui::Label>("AnchorCenter/ButtonConfirm/Label");
    mButtonConfirm = Find("AnchorCenter/ButtonConfirm");
    mButtonVideo = Find("AnchorCenter/ButtonVideo");
    mButtonVideo->SetActive(false);
    ShowChild("ItemLiBaoGrid/ItemControlLiBao", false);
    ShowChild("ItemLiBaoGrid/ItemControlItem", false);
    On("OnClickButtonConfirm", &BangBangTangWnd::OnClickButtonConfirm);
    On("OnClickButtonVideo", [] { MainScript::PlayVideo("FreeLollipop", {Owner::Program(), OnVideoDone}); });
    On("OnClickButtonItem", [] { Window<VipWnd>::Open(); });
    On("OnClickButtonClose", Window<BangBangTangWnd>::Close);
}

void BangBangTangWnd::Init() {
    mLabelName->SetLocalized("棒棒糖({0}/{1})", Lollipops::Count(), Lollipops::Capacity());
    // A video is offered at most once per opened window and ten times by the daily count, and not
    // while the store is full.
    const bool offersVideo = !isGotVideo && MainScript::PlayVideoIsReady() && MainScript::mVideoType == 0 &&
                             Lollipops::Count() < Lollipops::Capacity() &&
                             Player().UserAttrib().VideoCount5 < kVideosPerDay;
    mButtonVideo->SetActive(offersVideo);
    mButtonConfirm->SetActive(!offersVideo);
    At<ui::Grid>(GetObject(), "ItemLiBaoGrid")->Reposition();
}

void BangBangTangWnd::OnFrame() {
    const Ticks started = Player().UserAttrib().CakeTime;
    // Without a running batch the labels and the price stay as they are.
    if (started <= 0) return;
    const Ticks left = DateTime(started) - DateTime::Now() + Consts::RESTORE_CAKE_TICKS;
    if (left <= 0) {
        mLabelTime->SetLocalized("已完成");
        return mButtonConfirm->SetActive(false);
    }
    // Each started six minutes cost a diamond: 5 minutes cost 1 and 13 cost 3. An exact 12 also
    // cost 3, and the price is at least 1 while time is left.
    mNeedZuan = static_cast<int>(left / kTimeBoughtByADiamond) + 1;
    mLabelTime->SetText(ClockText(left));
    mLabelPrice->SetText(fmt::format("{} {}", Localize("立即完成"), mNeedZuan));
}

void BangBangTangWnd::OnClickButtonConfirm() {
    // Charges the price that OnFrame showed last. If the payment fails, the batch stays untouched.
    if (!PayDiamondsOrOpenShop(mNeedZuan)) return;
    // A time of 0 would be a machine that was never started.
    Ticks& started = Player().UserAttrib().CakeTime;
    // Going back by the full duration leaves nothing to wait for. With a duration of 100, a start
    // of 500 becomes 400, and a start of 40 becomes 1.
    started = std::max<Ticks>(started, Consts::RESTORE_CAKE_TICKS + 1) - Consts::RESTORE_CAKE_TICKS;
    Player().Save();
    ResourcesWnd::Refresh();
    Window<BangBangTangWnd>::Close();
    ReportDiamondsSpent("棒棒糖加速", mNeedZuan);
}

void BangBangTangWnd::OnVideoDone() {
    Window<BangBangTangWnd>::IfOpen(&BangBangTangWnd::AddBangBangTang);
    ResourcesWnd::Refresh();
    Window<InGameMainWnd>::IfOpen([](auto& hud) {
        hud.UpdateCakeCount();
        hud.InitVideoButton();
    });
}

void BangBangTangWnd::AddBangBangTang() {
    const RewardBase lollipop{.Items = {std::to_string(Consts::ITEM_Cake_ID), "1"}};
    ++Player().UserAttrib().VideoCount5;
    RewardWnd::Grant(&lollipop);
    // Set before Init, which then hides the video button and brings the diamond button back.
    isGotVideo = true;
    Init();
}

}  // namespace brisolet
