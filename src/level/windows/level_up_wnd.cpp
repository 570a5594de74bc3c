/*
 * Shows a newly reached account level in two steps. One window only waits, then opens the second
 * and closes itself. The second starts with just the level number in view and fills in the name
 * and the road's picture on its first frame. Those stay hidden, along with the way to close the
 * window, until the event OnLevelLanded arrives.
 */
#include "level/windows/level_up_wnd.h"

#include "data/player/rewards.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/assets/assets.h"
#include "engine/motion/tween.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace brisolet {
namespace {

/// The picture of the first item that the level gives; empty when there is none.
std::string RoadOf(const AccountAttrib& level) {
    const RewardBase* reward = RewardBaseManager::Instance().GetItem(level.ClearReward);
    const auto items = reward ? ItemsOf(*reward) : std::vector<RewardItem>();
    const ItemBase* road = items.empty() ? nullptr : ItemBaseManager::Instance().GetItem(items.front().ID);
    // A missing reward row, a reward without items and an unknown item all end here without a
    // word; only a road whose picture is missing is logged.
    if (!road) return "";
    std::string picture = "Road/" + road->Model;
    if (Assets::FindSprite(picture)) return picture;
    Log::Error("LevelUpWnd: no picture of the road [{}]", road->Model);
    return "";
}

}  // namespace

void WaitLevelUpWnd::OnFirstFrame() {
    constexpr float kWaitSeconds = 3;
    Tween::AfterGameTime(this, kWaitSeconds, [] {
        Window<LevelUpWnd>::Open();
        Window<WaitLevelUpWnd>::Close();
    });
}

void LevelUpWnd::OnCreate() {
    constexpr float kLandingScale = 5;
    mButtonClose = Find("AnchorCenter/ButtonClose");
    mLabelLv = Find<ui::Label>("AnchorCenter/LabelLv");
    mLabelName = Find<ui::Label>("AnchorCenter/LabelLv/LabelName");
    mTextureRoad = Find<ui::Sprite>("AnchorCenter/Unlock/TextureRoad");
    mUnlockLabel = Find<ui::Label>("AnchorCenter/Unlock/Label");
    ShowUnlock(false);
    // The name hangs below the level label, so the two scales multiply and the name begins at 5 ×
    // 5 = 25 times its size.
    mLabelLv->GetObject().SetLocalScale(kLandingScale);
    mLabelName->GetObject().SetLocalScale(kLandingScale);
    On("OnClickButtonClose", Window<LevelUpWnd>::Close);
    On("OnLevelLanded", [this] { ShowUnlock(true); });
}

void LevelUpWnd::OnFirstFrame() {
    const int number = Player().UserAttrib().AccountLevel;
    mLabelLv->SetLocalized("{0}级", number);
    const AccountAttrib* level = AccountAttribManager::Instance().GetItem(number);
    // Without a row for this level the number is still shown, while the name and road keep what
    // the layout holds.
    if (!level) return;
    mLabelName->SetText(level->Name);
    mTextureRoad->SetSprite(RoadOf(*level));
}

void LevelUpWnd::ShowUnlock(bool shown) const {
    mLabelName->SetActive(shown);
    mTextureRoad->SetActive(shown);
    mUnlockLabel->SetActive(shown);
    mButtonClose->SetActive(shown);
}

}  // namespace brisolet
