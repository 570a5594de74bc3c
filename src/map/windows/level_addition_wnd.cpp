/*
 * Compares the keys held with those needed once, on the first frame, and shows either a button
 * that scrolls to the bonus level or the number still missing.
 */
#include "map/windows/level_addition_wnd.h"

#include "map/city/city_level.h"
#include "map/map_rules.h"
#include "ui/label.h"

namespace brisolet {

void LevelAdditionWnd::OnCreate() {
    mButtonConfirm = Find("AnchorCenter/ButtonConfirm");
    mLabelLock = Find<ui::Label>("AnchorCenter/LabelLock");
    On("OnClickButtonConfirm", &LevelAdditionWnd::OnClickButtonConfirm);
    On("OnClickButtonClose", [](const Message&) { Window<LevelAdditionWnd>::Close(); });
}

void LevelAdditionWnd::OnFirstFrame() {
    const int keys = ChapterKeys();
    const int needed = KeysForBonusLevel();
    mButtonConfirm->SetActive(keys >= needed);
    if (keys >= needed) {
        mLabelLock->SetLocalized("快去找找看！");
    } else {
        // With 3 of 5 keys, the text names the 2 still missing and ends in "(3/5)".
        mLabelLock->SetText(fmt::format("{}({}/{})", Localize("还差{0}把钥匙解锁", needed - keys), keys, needed));
    }
}

void LevelAdditionWnd::OnClickButtonConfirm() {
    // Outside the city scene there is nothing to scroll, and the window just closes.
    if (CityLevel::Instance) CityLevel::Instance->ScrollToAdditionLevel();
    Window<LevelAdditionWnd>::Close();
}

}  // namespace brisolet
