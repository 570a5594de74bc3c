/*
 * Fills the message box and sends both buttons down one path, which runs the caller's handler
 * first and closes the box afterwards. `Notify` opens the box, localizes the title and hands the
 * box back for further use.
 */
#include "shell/dialogs/message_wnd.h"

#include "ui/label.h"

namespace brisolet {

void MessageWnd::OnCreate() {
    DialogWnd::OnCreate();
    On("OnClickButtonConfirm", [this] { Answer(ConfirmHandler); });
    On("OnClickButtonCancel", [this] { Answer(CancleHandler); });
}

void MessageWnd::SetMessage(std::string_view title, std::string_view content, EMessageStyle style) {
    mLabelTitle->SetText(title);
    mLabelContent->SetText(content);
    SetWindowStyle(style);
}

Handle<MessageWnd> MessageWnd::Notify(std::string_view content, EMessageStyle style) {
    const auto box = Window<MessageWnd>::Open();
    box->SetMessage(Localize("提示"), content, style);
    return box;
}

void MessageWnd::NotifyNoNetwork() {
    Notify(Localize("您当前没有连接网络哦！"));
}

void MessageWnd::Answer(const Callback& handler) {
    // The handler may itself destroy this box, hence the check before closing it.
    handler();
    // A box that the handler opened in this one's place has not been read yet.
    if (!IsDestroyed()) Window<MessageWnd>::Close();
}

}  // namespace brisolet
