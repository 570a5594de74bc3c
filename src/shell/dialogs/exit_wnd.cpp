/*
 * Wires the buttons of two leave-the-level boxes: one sets a flag and loads the current scene's
 * chapter map itself, the other leaves confirming to the handler its opener supplied.
 */
#include "shell/dialogs/exit_wnd.h"

#include "level/windows/fight_main_wnd.h"
#include "shell/loading/loading_helper.h"
#include "shell/scene_helper.h"
#include "ui/label.h"

namespace brisolet {

void ExitWnd::OnCreate() {
    On("OnClickButtonConfirm", [] {
        SceneHelper::failToCity = true;
        LoadingHelper::LoadChapterMap(SceneHelper::CurrentScene->Chapter);
    });
    On("OnClickButtonCancel", Window<ExitWnd>::Close);
}

void Exit2Wnd::OnCreate() {
    mLabelHuoDong = Find<ui::Label>("AnchorCenter/ButtonHuoDong/SpriteTime/Label");
    On("OnClickButtonConfirm", [this] { ConfirmHandler(); });
    On("OnClickButtonCancel", Window<Exit2Wnd>::Close);
}

void Exit2Wnd::OnFirstFrame() {
    // Read once, from the fight window; if that isn't open, the label keeps its text.
    Window<FightMainWnd>::IfOpen([this](auto& hud) { mLabelHuoDong->SetText(hud.GetHuoDongLabel()); });
}

}  // namespace brisolet
