/*
 * Runs the two windows that announce a new place, one for a restaurant and one for a chapter. Both
 * bind a share button in OnCreate with their own picture and reward, and both scroll to the chest
 * on closing. After that the restaurant window presses the chest, while the chapter window leaves
 * a flag for the world map.
 */
#include "map/windows/new_place_wnds.h"

#include "data/consts.h"
#include "data/tables.h"
#include "engine/assets/assets.h"
#include "map/city/city_level.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"
#include "store/resources_wnd.h"
#include "store/reward_wnd.h"
#include "ui/sprite.h"

namespace brisolet {

// The handler keeps the view and not a copy of the text, so the characters behind `picture` must
// outlive the window. Both callers pass literals.
void NewPlaceWnd::BindShareButton(std::string_view picture, int rewardId) {
    mShareRewardBaseId = rewardId;
    On("OnClickButtonConfirm", [this, picture](const Message&) {
        // The window may be gone by the time the share is done, so the callback holds a handle and
        // tests it. The refresh doesn't need the window and runs either way.
        const auto done = [window = Handle<NewPlaceWnd>(this)] {
            if (window && Consts::GLOBAL_VERSION <= 0) window->OnShared();
            ResourcesWnd::Refresh();
        };
        MainScript::startShare(picture, {MainScript::Instance.Get(), done});
    });
}

void NewPlaceWnd::OnShared() {
    RewardWnd::GrantForShare(mChapterChestBase->ID, RewardBaseManager::Instance().GetItem(mShareRewardBaseId));
    // With the button hidden, the player can't share again from this window for a second reward.
    ShowChild("AnchorCenter/ButtonConfirm", false);
}

bool NewPlaceWnd::CenterOnChest() const {
    if (!mchapterChestInfo || !mchapterChestInfo->mUiCenter) return false;
    mchapterChestInfo->mUiCenter->OnCenter();
    return true;
}

void NewRegionOpenWnd::OnCreate() {
    constexpr int kShareReward = 88;
    BindShareButton("canting", kShareReward);
    On("OnClickButtonClose", &NewRegionOpenWnd::OnClickButtonClose);
}

void NewRegionOpenWnd::OnFirstFrame() {
    constexpr int kPosterDepth = 6;
    constexpr std::string_view kOverseasCook = "厨师大_1";
    const ChapterChestInfo* before = FindRestaurantBefore();
    // The poster is that of the restaurant before, not of the one this window opens. Without it
    // the window stays as laid out, and the rewards aren't shown either.
    Object* poster = before ? ShowPoster(*before) : nullptr;
    if (!poster) return;
    poster->SetDepth(kPosterDepth);
    ShowRewards();
    // The sprite is looked up first, so the picture from the layout stays if this one isn't there.
    if (Consts::GLOBAL_VERSION > 0 && Assets::FindSprite(kOverseasCook)) {
        At<ui::Sprite>(GetObject(), "AnchorBottom/TextureRen")->SetSprite(kOverseasCook);
    }
}

// Goes from this chest's region to the one before it, and from there to that region's chest in the
// city. A missing region leaves the id at 0, and a chest that isn't found is logged and returned
// as null.
const ChapterChestInfo* NewRegionOpenWnd::FindRestaurantBefore() const {
    const auto& regions = RegionBaseManager::Instance();
    const RegionBase* region = regions.GetItem(mChapterChestBase->ReginId);
    const RegionBase* before = region ? regions.GetItem(region->PreId) : nullptr;
    const int chestId = before ? before->ChapterChestId : 0;
    const ChapterChestInfo* chest = CityLevel::Instance ? CityLevel::Instance->GetChapterChestInfo(chestId) : nullptr;
    if (!chest) {
        Log::Warning("chest == null preRegionBase.ChapterChestId={} mchapterChestInfo={}", chestId,
                     mChapterChestBase->ID);
    }
    return chest;
}

void NewRegionOpenWnd::ShowRewards() const {
    const auto rewards = Rewards();
    for (size_t i = 0; i < rewards.size(); ++i) {
        // The layout holds a fixed set of cells numbered from 0. With three cells and five
        // rewards, the search for ItemControl3 fails and the last two rewards are left out.
        Object* cell = Find(fmt::format("AnchorCenter/GameObjectItem/ItemControl{}", i));
        if (!cell) return;
        cell->SetActive(true);
        rewards[i].ShowIn(*cell, true);
    }
}

void NewRegionOpenWnd::OnClickButtonClose() {
    Window<NewRegionOpenWnd>::Close();
    // The chest is pressed only after a scroll to it, and that success also proves
    // mchapterChestInfo isn't null.
    if (CenterOnChest() && CityLevel::Instance) CityLevel::Instance->PressChest(mchapterChestInfo->ChapterChestId);
}

void NewChapterOpenWnd::OnCreate() {
    constexpr int kShareReward = 89;
    BindShareButton("zhangjie", kShareReward);
    On("OnClickButtonClose", &NewChapterOpenWnd::OnClickButtonClose);
}

void NewChapterOpenWnd::OnClickButtonClose() {
    Window<NewChapterOpenWnd>::Close();
    // WorldWnd::Init takes this flag, clears it and switches on its effect.
    SceneHelper::NewChapterOpen = true;
    CenterOnChest();
}

}  // namespace brisolet
