/*
 * Picks the window for an event by its type and gives the event windows a shared name label and
 * countdown. Bind looks the event up and finds the labels, after which OnFrame rewrites the time;
 * until then, or for an unknown id, OnFrame does nothing.
 */
#include "store/events/event_wnd.h"

#include "data/player_data_manager.h"
#include "data/tables.h"
#include "map/map_rules.h"
#include "shell/ui_helper.h"
#include "store/events/event_map_wnds.h"
#include "store/events/event_progress_wnd.h"
#include "ui/label.h"

namespace brisolet {

void UIHelper::OpenHuoDongWnd(const HuoDongBase* event) {
    // A null event becomes -1 and so falls to the default, as type 2 does: no window opens.
    switch (event ? event->Type : -1) {
        case 0: return Window<HuoDongOpenWnd>::Open()->Bind(event->ID);
        case 1: return Window<HuoDongWnd>::Open()->Bind(event->ID);
        case 3: return Window<HuoDongChristmasWnd>::Open()->Bind(event->ID);
        case 4: return Window<HuoDongNewYearWnd>::Open()->Bind(event->ID);
        default: return;
    }
}

void EventWnd::Bind(int huoDongId) {
    mHuoDongId = huoDongId;
    mHuoDongBase = HuoDongBaseManager::Instance().GetItem(huoDongId);
    mLabelName = Find<ui::Label>("AnchorCenter/LabelName");
    mLabelTime = Find<ui::Label>("AnchorCenter/LabelTime");
    if (mHuoDongBase) mLabelName->SetLocalized(mHuoDongBase->Name);
}

void EventWnd::OnFrame() {
    if (!mHuoDongBase || Player().GetHuoDongData(mHuoDongBase->ID).TIME <= 0) return;
    const Ticks left = EventTimeLeft(*mHuoDongBase);
    mLabelTime->SetText(left > 0 ? CountdownText(left) : Localize("已结束"));
}

}  // namespace brisolet
