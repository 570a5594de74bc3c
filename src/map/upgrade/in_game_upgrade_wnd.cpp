/*
 * Shows one marker over each machine, cloned from a hidden template and named by the machine's id,
 * which is how a click finds what to open. UpgradeLevel clears the markers and has them made again
 * with the current levels. A marker carries a lock, a star when no further step exists, or a
 * price. Pricing reads the scene's advised level and may claim its single video offer, so the
 * order of the calls decides which machine gets it.
 */
#include "map/upgrade/in_game_upgrade_wnd.h"

#include "data/consts.h"
#include "data/tables.h"
#include "engine/core/strings.h"
#include "level/kitchen/food.h"
#include "map/upgrade/upgrade_level.h"
#include "shell/loading/loading_helper.h"
#include "shell/scene_helper.h"
#include "store/upgrade/upgrade_offer.h"
#include "store/upgrade/upgrade_wnd.h"
#include "ui/label.h"
#include "ui/layout/follow_target.h"
#include "ui/objects.h"
#include "ui/sprite.h"

namespace brisolet {
namespace {

void OnClickButtonFood(const Message& click) {
    // The button sits two levels below its marker. A name that is not a number gives 0 and opens
    // nothing.
    const int foodId = ParseNumber(At(*click.Sender, "../..")->Name()).value_or(0);
    if (foodId > 0) Window<UpgradeWnd>::Open()->Bind(foodId);
}

void OnClickButtonExit() {
    const ChapterBase* chapter = ChapterBaseManager::Instance().GetItem(SceneHelper::CurrentScene->Chapter);
    LoadingHelper::LoadScene(chapter ? chapter->LevelId : int{EFixedSceneID::WORLD});
}

void OnClickButtonPass() {
    for (const auto& machine : RegionMachineBaseManager::Instance().GetAllItem()) {
        if (machine.Region == SceneHelper::CurrentScene->RegionId) Player().SetMachineUpgradeLv(machine.ID, 0);
    }
    Player().Save();
}

}  // namespace

void InGameUpgradeWnd::OnCreate() {
    mItemFather = Find("AnchorCenter/ItemFather");
    mItemControl = mItemFather->Find("ItemControl");
    mButtonPass = Find("AnchorTopLeft/GameObject/ButtonPass");
    mItemControl->SetActive(false);
    mButtonPass->SetActive(false);
    On("OnClickButtonFood", OnClickButtonFood);
    On("OnClickButtonExit", OnClickButtonExit);
    On("OnClickButtonPass", OnClickButtonPass);
}

void InGameUpgradeWnd::OnFirstFrame() {
    mButtonPass->SetActive(Consts::CheatMode);
}

void InGameUpgradeWnd::CleanFoodInfoPos() {
    for (Object* marker : mItemFather->Children()) {
        // The inactive template hangs among the markers and must survive, since the next ones are
        // cloned from it.
        if (marker->IsActiveSelf()) marker->Destroy();
    }
}

void InGameUpgradeWnd::InitFoodInfoPos(const FoodInfo& food, int level) {
    const auto& steps = RegionUpgradeBaseManager::Instance();
    // A locked machine comes with a level below 0 and borrows the row of level 0, so it still gets
    // a marker.
    const RegionUpgradeBase* step = steps.GetItem(food.FoodId, std::max(level, 0));
    if (!step) return Log::Warning("InGameUpgradeWnd: machine {} has no level {}", food.FoodId, level);

    Object& marker = ui::AddChild(*mItemFather, *mItemControl);
    marker.SetActive(true);
    marker.SetName(std::to_string(step->ID));
    marker.GetOrAdd<ui::FollowTarget>().SetTarget(&food.GetObject());

    const auto button = At(marker, "ItemControl/ButtonFood");
    const bool isLocked = level < 0;
    const bool isForSale = !isLocked && steps.GetItem(step->ID, step->Lv + 1);
    // All of these start hidden, and ShowPrice turns on what applies to a machine that can still
    // be upgraded.
    for (const char* part : {"Background", "Background2", "SpriteTuiJian", "Video"})
        At(*button, part)->SetActive(false);
    At(*button, "SpriteLock")->SetActive(isLocked);
    At(*button, "SpriteXing")->SetActive(!isLocked && !isForSale);
    if (isForSale) ShowPrice(*button, *step);
}

void InGameUpgradeWnd::ShowPrice(const Object& button, const RegionUpgradeBase& step) {
    const int diamonds = DiamondPriceOf(step);
    // The second box has room for both prices; the first shows gold alone.
    const auto box = At(button, diamonds > 0 ? "Background2" : "Background");
    box->SetActive(true);
    At<ui::Sprite>(*box, "SpriteIcon")->SetSprite(SceneHelper::GoldSprite());
    At<ui::Label>(*box, "Label")->SetNumber(step.UpgradeGold);
    if (diamonds > 0) At<ui::Label>(*box, "Label2")->SetNumber(diamonds);

    auto& scene = *UpgradeLevel::Instance;
    if (step.RecomLevel != scene.mRecomLevel) return;
    At(button, "SpriteTuiJian")->SetActive(true);
    // The first advised machine that qualifies takes the offer. Its id then stops the later ones,
    // and InitFood does not reset it.
    if (scene.mFreeVideoFoodId != 0 || !Player().MayUpgradeForVideo(step)) return;
    scene.mFreeVideoFoodId = step.ID;
    At(button, "Video")->SetActive(Consts::GLOBAL_VERSION > 0);
    At<ui::Label>(button, "Background/Label")->SetLocalized("免费");
}

}  // namespace brisolet
