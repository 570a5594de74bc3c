/*
 * Shows one localized and formatted error text; confirming runs ConfirmHandler first and closes
 * afterwards, since closing may end the window that holds the handler.
 */
#include "shell/dialogs/error_wnd.h"

#include "ui/label.h"

namespace brisolet {

void ErrorWnd::OnCreate() {
    mLabelContent = Find<ui::Label>("AnchorCenter/LabelContent");
    On("OnClickButtonConfirm", &ErrorWnd::OnClickButtonConfirm);
}

void ErrorWnd::SetMessage(std::string_view content, const FormatArguments& arguments) {
    mLabelContent->SetText(FormatWith(Localize(content), arguments));
}

void ErrorWnd::OnClickButtonConfirm() {
    ConfirmHandler();
    Window<ErrorWnd>::Close();
}

}  // namespace brisolet
