/*
 * Fills the booster row of the level window and answers its toggles. InitItem builds one cell per
 * booster and names it after the item id; the click handler and UseChosenBoosters both find their
 * way back through that name. No choice is stored elsewhere: the state of the toggles is the
 * choice, so a click that can't be honoured has to switch its toggle off again.
 */
#include "data/consts.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/strings.h"
#include "map/windows/level_wnd.h"
#include "shell/dialogs/message_wnd.h"
#include "shell/scene_helper.h"
#include "store/shop/shop_wnd.h"
#include "ui/controls/toggle.h"
#include "ui/sprite.h"
#include "ui/tweens.h"

namespace brisolet {
namespace {

bool IsUnlocked(const ItemBase& item) {
    // An UnlockLevel of 0 or less means the item has no lock.
    return item.UnlockLevel <= 0 || Player().CheckLevelFinished(item.UnlockLevel);
}

int StockOf(const ItemBase& item) {
    return Player().BackPack().FindItemCountWaitBase(item.ID);
}

int BoosterAdvisedFor(const LevelSetup& level) {
    // The limit goes before the target: a not_overcook level with a money target still gets
    // NOOVERCOOK.
    if (level.Limit == ELevelSetupLimitType::not_overcook) return EItemId::NOOVERCOOK;
    const bool countsGold =
        level.Target == ELevelSetupTargetType::money || level.Target == ELevelSetupTargetType::combo;
    return countsGold ? EItemId::MONEYDOUBLE : EItemId::QUICKCOOK;
}

void ShowBooster(const Object& cell, const ItemBase& item, const LevelSetup* level) {
    const bool unlocked = IsUnlocked(item);
    At<ui::Label>(cell, "LabelName")->SetLocalized(item.Name);
    At(cell, "SpriteLock")->SetActive(!unlocked);
    At(cell, "SpriteIcon")->SetActive(unlocked);
    At(cell, "SpriteNum")->SetActive(unlocked);
    // A locked cell shows its name and the lock only, so its stock and advice are skipped.
    if (!unlocked) return;

    const int stock = StockOf(item);
    At<ui::Sprite>(cell, "SpriteIcon")->SetSprite(item.Icon);
    At<ui::Label>(cell, "SpriteNum/Label")->SetNumber(stock);
    // The count and the sprite take turns: a stock of 3 shows "3", a stock of 0 shows the sprite
    // instead.
    At(cell, "SpriteNum/Label")->SetActive(stock > 0);
    At(cell, "SpriteNum/Sprite")->SetActive(stock <= 0);
    // The level is null when LevelToEnter finds none left; then no booster is marked.
    if (level && BoosterAdvisedFor(*level) == item.ID) {
        At(cell, level->Hard > 0 ? "SpriteTuijianHard" : "SpriteTuiJian")->SetActive(true);
    }
}

void TellWhenUnlocked(const ItemBase& item) {
    const LevelSetup* level = LevelSetupManager::Instance().GetItem(item.UnlockLevel);
    // Without a row for the level, its number stands in for its name.
    MessageWnd::Notify(Localize("第{0}关解锁", level ? level->Name : std::to_string(LevelNumberOf(item.UnlockLevel))));
}

}  // namespace

void LevelWnd::InitItem() {
    const auto cellTemplate = At(mGridItem->GetObject(), "ItemControl");
    mGridItem->Clear();
    for (const int id : Consts::USE_ITEMS_ID) {
        if (const ItemBase* item = ItemBaseManager::Instance().GetItem(id)) {
            // The cell's name must stay the bare id, since OnClickToggleItem parses it and
            // UseChosenBoosters builds its path from it. An id without a row gets no cell.
            ShowBooster(mGridItem->AddRow(*cellTemplate, std::to_string(id)), *item, LevelToEnter());
        }
    }
    mGridItem->Reposition();
}

void LevelWnd::OnClickToggleItem(Object& toggle) {
    const ItemBase* item = ItemBaseManager::Instance().GetItem(ParseNumber(toggle.Parent()->Name()).value_or(0));
    if (!item) return;
    auto& choice = *toggle.Get<ui::Toggle>();
    if (!choice.IsOn()) {
        mSpriteTip->SetActive(false);
    } else if (!IsUnlocked(*item)) {
        // UseChosenBoosters looks only at the toggles, so one left on here would count as chosen.
        choice.SetOn(false);
        TellWhenUnlocked(*item);
    } else if (StockOf(*item) <= 0) {
        choice.SetOn(false);
        Window<ShopWnd>::Open()->Bind(EShopWnd::ITEM);
    } else {
        ShowTip(*item, toggle);
    }
}

void LevelWnd::ShowTip(const ItemBase& item, const Object& toggle) const {
    Vec3 position = mSpriteTip->Position();
    // Only x follows the toggle; the tip keeps its own height and depth.
    position.x = toggle.Position().x;
    mSpriteTip->SetPosition(position);
    mSpriteTip->SetActive(true);
    At<ui::Label>(*mSpriteTip, "Label")->SetLocalized(item.Desc);
    ui::RestartTweens(*mSpriteTip);
}

void LevelWnd::UseChosenBoosters() const {
    for (int slot = 0; slot < std::ssize(Consts::USE_ITEMS_ID); ++slot) {
        const auto* choice = mGridItem->Find<ui::Toggle>(fmt::format("{}/ToggleItem", Consts::USE_ITEMS_ID[slot]));
        // UseItem takes the index within USE_ITEMS_ID, not the item id: the third booster goes out
        // as 2. The toggle is null for an id that got no cell.
        if (choice && choice->IsOn()) SceneHelper::UseItem(slot, mCanEnterLevelId);
    }
}

}  // namespace brisolet
