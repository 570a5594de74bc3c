/*
 * Rating and refusing both set `Comment`, while later and cancel stamp `CommentTime` and leave
 * that flag alone; each of the four buttons closes the window.
 */
#include "shell/settings/comment_wnd.h"

#include "data/player_data_manager.h"

namespace brisolet {
namespace {

void NeverAskAgain() {
    Player().UserAttrib().Comment = true;
    Window<CommentWnd>::Close();
}

void AskLater() {
    Player().UserAttrib().CommentTime = Now();
    Window<CommentWnd>::Close();
}

}  // namespace

void CommentWnd::OnCreate() {
    On("OnClickButtonComment", NeverAskAgain);
    On("OnClickButtonNo", NeverAskAgain);
    On("OnClickButtonLater", AskLater);
    On("OnClickButtonCancel", AskLater);
}

}  // namespace brisolet
