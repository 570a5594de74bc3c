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
    On("OnClickButtonConfirm", [this] { ConfirmHandler(); });
    On("OnClickButtonCancel", Window<Exit2Wnd>::Close);
}

void Exit2Wnd::OnFirstFrame() {
    Window<FightMainWnd>::IfOpen([this](auto& hud) {
        At<ui::Label>(GetObject(), "AnchorCenter/ButtonHuoDong/SpriteTime/Label")->SetText(hud.GetHuoDongLabel());
    });
}

}  // namespace brisolet
