/*
 * Shows a question whose buttons just run the caller's handlers, with the close button sharing the
 * cancel handler.
 */
#include "shell/dialogs/yes_no_wnd.h"

#include "ui/label.h"

namespace brisolet {
namespace {

void ShowKeyOrText(ui::Label& label, std::string_view text) {
    // A text that the localization knows is set as a key; one it doesn't know is shown as it
    // stands.
    Localization::Translates(text) ? label.SetLocalized(text) : label.SetText(text);
}

}  // namespace

void YesNoWnd::OnCreate() {
    DialogWnd::OnCreate();
    On("OnClickButtonConfirm", [this] { ConfirmHandler(); });
    On("OnClickButtonCancel", [this] { CancleHandler(); });
    On("OnClickButtonClose", [this] { CancleHandler(); });
}

void YesNoWnd::SetMessage(std::string_view title, std::string_view content, EMessageStyle style) {
    ShowKeyOrText(*mLabelTitle, title);
    ShowKeyOrText(*mLabelContent, content);
    SetWindowStyle(style);
}

}  // namespace brisolet
