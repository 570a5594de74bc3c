/*
 * Offers the sign-in and online gifts, hiding itself while either window is open. The red dots are
 * worked out on the first frame and again on each return, because a claim made in between can
 * change them.
 */
#include "store/daily/jiang_li_wnd.h"

#include "shell/scene_helper.h"
#include "store/daily/daily_wnd.h"
#include "store/daily/online_wnd.h"

namespace brisolet {

void JiangLiWnd::OnCreate() {
    mHighQianDao = Find("AnchorCenter/Grid/ItemControlQianDao/Effect");
    mHighZaiXian = Find("AnchorCenter/Grid/ItemControlZaiXian/Effect");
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
    mHighQianDao->SetActive(SceneHelper::CheckDailyHight());
    mHighZaiXian->SetActive(SceneHelper::CheckOnlineHight());
}

}  // namespace brisolet
