/*
 * Fills three windows for chests that still want keys. They share the buttons, key count and
 * reward list of LockedChestWnd and differ in what their first frame shows. Each binds its buttons
 * in OnCreate with its own Close, because the base class doesn't know which window it is part of.
 */
#include "map/windows/lock_chest_wnds.h"

#include "data/consts.h"
#include "data/tables.h"
#include "map/city/city_level.h"
#include "map/map_rules.h"
#include "ui/label.h"
#include "ui/layout/grid.h"

namespace brisolet {

void LockedChestWnd::BindButtons(void (*close)()) {
    On("OnClickButtonConfirm", [close](const Message&) {
        // Without a city level there is nothing to scroll, but the window still closes.
        if (CityLevel::Instance) CityLevel::Instance->ScrollToHaveCard();
        close();
    });
    for (const auto* handler : {"OnClickButtonClose", "OnClickButtonCancel"}) {
        On(handler, [close](const Message&) { close(); });
    }
}

void LockedChestWnd::ShowKeys() const {
    At<ui::Label>(GetObject(), "AnchorCenter/Label")
        ->SetText(fmt::format("{} {}/{}", Localize("需要钥匙:"), ChapterKeys(), mChapterChestBase->Recommendation));
}

void LockedChestWnd::ListRewards() const {
    const auto grid = At<ui::Grid>(GetObject(), "AnchorCenter/SpriteResource/Grid");
    const auto cellTemplate = At(grid->GetObject(), "ItemControl");
    for (const RewardPart& reward : Rewards()) reward.ShowIn(grid->AddRow(*cellTemplate), false);
}

void LockChestWnd::OnFirstFrame() {
    ShowKeys();
    // With 5 keys of 12, ShowKeys prints "5/12" and this line names the 7 that remain.
    At<ui::Label>(GetObject(), "AnchorCenter/LabelLock")
        ->SetLocalized("还差{0}把钥匙解锁", mChapterChestBase->Recommendation - ChapterKeys());
}

void LockChestRestWnd::OnFirstFrame() {
    ShowKeys();
    // The rewards are listed only if the poster came up.
    if (ShowPoster(*mchapterChestInfo)) ListRewards();
}

void LockChestEndWnd::OnFirstFrame() {
    ShowKeys();
    ListRewards();
    ShowChild("AnchorCenter/GameObject/Texture/Background/TextureGlobal", Consts::GLOBAL_VERSION > 0);
}

}  // namespace brisolet
