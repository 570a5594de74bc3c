/*
 * Shows the player's hearts, gold and diamonds and keeps them current in two ways: OnFrame
 * advances the heart countdown, while UpdateAll redraws the balances when a caller asks for it.
 * OnCreate finds the labels and icons, so it has to run before the rest. An animated update starts
 * from SceneHelper::OldGold and OldGem, which one count uses up.
 */
#include "store/resources_wnd.h"

#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "engine/motion/tween.h"
#include "shell/scene_helper.h"
#include "shell/ui_helper.h"
#include "store/reward_wnd.h"
#include "store/shop/shop_wnd.h"
#include "store/shop/vip_wnd.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/layout/panel.h"
#include "ui/sprite.h"
#include "ui/text/localization.h"
#include "ui/tweens.h"

namespace brisolet {
namespace {

constexpr int kDepthBehindPopUps = 20;
constexpr int kDepthBeforePopUps = 110;

std::string UnlimitedTimeText(Ticks left) {
    return left < kTicksPerHour ? MinutesAndSeconds(left) : fmt::format("{}{}", left / kTicksPerHour, Localize("小时"));
}

/// With `anim` and an `oldBalance`, which is used up, the label holds that for a second and then counts on.
/// It ends on the balance of that moment, which the player may have spent from meanwhile.
void ShowBalance(ui::Label& label, bool anim, int& oldBalance, const std::function<int()>& balance) {
    constexpr float kHoldSeconds = 1;
    constexpr float kCountSeconds = 1;
    const int target = balance();
    // The old balance is taken only when it is used; without anim it stays for a later animated
    // call. With 100 before and 160 now, the label shows 100 for the first second, 130 after one
    // and a half and 160 after two. An old balance of 0 gives no count.
    const int start = anim && oldBalance > 0 ? std::exchange(oldBalance, 0) : target;
    label.SetNumber(start);
    if (start == target) return;
    const auto count = [=, &label](float seconds) {
        const double share = Clamp01((seconds - kHoldSeconds) / kCountSeconds);
        label.SetNumber(static_cast<int64_t>(start + share * (target - start)));
    };
    // The value runs from 0 to 2 in 2 seconds, and the linear ease keeps it equal to the seconds
    // gone by; another curve would bend the hold as well as the count.
    Tween::Value(label, 0, kHoldSeconds + kCountSeconds, kHoldSeconds + kCountSeconds, count)
        .SetEase(EEase::Linear)
        .OnComplete([balance, &label] { label.SetNumber(balance()); });
}

}  // namespace

REGISTER_COMPONENT(ResourceBarInFront);

void ResourcesWnd::Refresh() {
    Window<ResourcesWnd>::IfOpen([](auto& bar) { bar.UpdateAll(false); });
}

void ResourcesWnd::OnCreate() {
    const Object& bar = *At(GetObject(), "AnchorTop/GameObject");
    mLabelGold = bar.Find<ui::Label>("SpriteGold/Sprite/Label");
    mLabelZuan = bar.Find<ui::Label>("SpriteZuan/Sprite/Label");
    mSpriteGoldIcon = bar.Find<ui::Sprite>("SpriteGold/SpriteIcon");
    mSpriteGemIcon = bar.Find<ui::Sprite>("SpriteZuan/SpriteIcon");
    mGridHeart = bar.Find<ui::Grid>("SpritHeart/Grid");
    mLabelHeartTime = bar.Find<ui::Label>("SpritHeart/SpriteIcon/Label");
    mLabelWuDi = bar.Find<ui::Label>("SpritHeart/LabelWuDi");
    mButtonVip = bar.Find("ButtonVip");
    mLabelLiBaoTime = bar.Find<ui::Label>("ButtonVip/SpriteTime/Label");
    mLabelLiBaoZhe = bar.Find<ui::Label>("ButtonVip/Background/SpriteZhe/Label");
    mLabelWuDi->SetActive(false);

    On("OnClickButtonAddZuan", [] { Window<ShopWnd>::Open()->Bind(EShopWnd::GEM); });
    On("OnClickButtonLiBao", [] { Window<VipWnd>::Open(); });
}

void ResourcesWnd::Init() {
    mButtonVip->SetActive(false);
    // Cleared before UpdateAll, since UpdateVip returns at once while this is false and so leaves
    // the hidden button alone.
    mLiBaoUnlock = false;
    UpdateAll(false);
}

void ResourcesWnd::OnFrame() {
    UpdateHeartTime();
    // A reward window outranks a spending pop-up: while it exists the bar drops to depth 20 even
    // if ResourceBarInFront asks for 110.
    const bool inFront = ResourceBarInFront::IsWanted() && !Window<RewardWnd>::Exist();
    Get<ui::Panel>()->SetDepth(inFront ? kDepthBeforePopUps : kDepthBehindPopUps);
}

void ResourcesWnd::UpdateAll(bool anim) {
    if (Player().UserAttrib().WuDiTime > 0) ShowUnlimitedHearts(true);
    UpdateHeart(anim);
    UpdateHeartTime();
    UpdateGold(anim);
    UpdateZuan(anim);
    UpdateVip();
}

void ResourcesWnd::ShowUnlimitedHearts(bool unlimited) {
    mGridHeart->SetActive(!unlimited);
    mLabelWuDi->SetActive(unlimited);
}

void ResourcesWnd::UpdateHeart(bool anim) {
    for (int slot = 0; slot < PlayerDataManager::kMaxHearts; ++slot) {
        Object& heart = *mGridHeart->GetObject().Child(slot)->Child(0);
        const bool owned = slot < Player().UserAttrib().Heart;
        // Runs before SetActive, because the old state tells which hearts are new: going from 2 to
        // 3 hearts shakes slot 2 alone.
        if (anim && owned && !heart.IsActiveSelf()) Tween::ShakeScale(heart, 1, 1, 10);
        heart.SetActive(owned);
    }
}

void ResourcesWnd::UpdateHeartTime() {
    const auto& user = Player().UserAttrib();
    const bool unlimited = user.WuDiTime > 0;
    ShowUnlimitedHearts(unlimited);
    if (unlimited) return mLabelHeartTime->SetText(UnlimitedTimeText(Player().UpdateWuDiTime()));

    // The refill comes first, so that the time left is worked out from the HeartTime it leaves. If
    // a period of 30 minutes began 10 minutes ago, 20 minutes are shown; a HeartTime of 0 shows
    // zero.
    if (Player().UpdateHeartTime()) UpdateHeart(true);
    const Ticks left = user.HeartTime > 0 ? user.HeartTime + Player().HeartRefillPeriod() - Now() : 0;
    mLabelHeartTime->SetText(MinutesAndSeconds(left));
}

void ResourcesWnd::UpdateGold(bool anim) {
    if (!SceneHelper::mChapterBase) return;
    const int chapter = SceneHelper::mChapterBase->ID;
    mSpriteGoldIcon->SetSprite(fmt::format("金币_{}", chapter));
    // The chapter id is captured by value, since the count reads the balance again at its end,
    // when SceneHelper may stand on another chapter.
    ShowBalance(*mLabelGold, anim, SceneHelper::OldGold, [chapter] { return PlayerDataHelper::GetGold(chapter); });
}

void ResourcesWnd::UpdateZuan(bool anim) {
    ShowBalance(*mLabelZuan, anim, SceneHelper::OldGem, [] { return PlayerDataHelper::Gem; });
}

void ResourcesWnd::UpdateVip() {
    if (!mLiBaoUnlock) return;
    Player().UpdateVipTime();
    const bool highlighted = !VipWnd::HasCard() || VipWnd::IsGiftWaiting();
    if (std::exchange(mVipHight, highlighted) == highlighted) return;
    At<ui::TweenScale>(*mButtonVip, "Background")->SetEnabled(highlighted);
    At(*mButtonVip, "Background/Effect")->SetActive(highlighted);
}

}  // namespace brisolet
