#include "store/daily/jiang_li_wnd.h"

#include "shell/scene_helper.h"
#include "store/daily/daily_wnd.h"
#include "store/daily/online_wnd.h"

namespace brisolet {

void JiangLiWnd::OnCreate() {
    On("OnClickButtonQianDao", [this] { Window<DailyWnd>::OpenInPlaceOf(*this); });
    On("OnClickButtonZaiXian", [this] { Window<OnlineWnd>::OpenInPlaceOf(*this); });
    On("OnClickButtonEnter", [] {});
    On("OnClickButtonClose", Window<JiangLiWnd>::Close);
}

void JiangLiWnd::OnWindowReopen() {
    BaseWindow::OnWindowReopen();
    InitHight();
}

void JiangLiWnd::InitHight() {
    ShowChild("AnchorCenter/Grid/ItemControlQianDao/Effect", SceneHelper::CheckDailyHight());
    ShowChild("AnchorCenter/Grid/ItemControlZaiXian/Effect", SceneHelper::CheckOnlineHight());
}

}  // namespace brisolet
