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
    On("OnClickButtonClose", Window<LevelUpWnd>::Close);
    On("OnLevelLanded", &LevelUpWnd::Reveal);
}

void LevelUpWnd::OnFirstFrame() {
    const int number = Player().UserAttrib().AccountLevel;
    At<ui::Label>(GetObject(), "AnchorCenter/LabelLv")->SetLocalized("{0}级", number);
    const AccountAttrib* level = AccountAttribManager::Instance().GetItem(number);
    if (!level) return;
    At<ui::Label>(GetObject(), "AnchorCenter/LabelLv/LabelName")->SetText(level->Name);
    At<ui::Sprite>(GetObject(), "AnchorCenter/Unlock/TextureRoad")->SetSprite(RoadOf(*level));
}

void LevelUpWnd::Reveal() {
    for (const char* path : {"LabelLv/LabelName", "Unlock/TextureRoad", "Unlock/Label", "ButtonClose"}) {
        ShowChild(fmt::format("AnchorCenter/{}", path), true);
    }
}

}  // namespace brisolet
