/*
 * Writes the time left until the challenge into a label on each frame, and a finished text once
 * none is left; only the close button does anything.
 */
#include "map/windows/tiao_zhan_level_tip_wnd.h"

#include "data/player_data_manager.h"
#include "map/map_rules.h"
#include "shell/ui_helper.h"

namespace brisolet {

void TiaoZhanLevelTipWnd::OnCreate() {
    mLabelTime = Find<ui::Label>("AnchorCenter/LabelTime");
    On("OnClickButtonConfirm", [](const Message&) {});
    On("OnClickButtonClose", [](const Message&) { Window<TiaoZhanLevelTipWnd>::Close(); });
}

void TiaoZhanLevelTipWnd::OnFrame() {
    // While no challenge time is set, the label keeps the text it has.
    if (Player().UserAttrib().TiaoZhanTime <= 0) return;
    const Ticks left = ChallengeTimeLeft();
    mLabelTime->SetText(left > 0 ? ClockText(left) : Localize("已完成"));
}

}  // namespace brisolet
