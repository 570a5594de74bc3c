#include "shell/dialogs/yes_no_wnd.h"

#include "ui/label.h"

namespace brisolet {
namespace {

void ShowKeyOrText(ui::Label& label, std::string_view text) {
    Localization::Translates(text) ? label.SetLocalized(text) : label.SetText(text);
}

}  // namespace

void YesNoWnd::OnCreate() {
    DialogWnd::OnCreate();
    On("OnClickButtonConfirm", [this](const Message&) { ConfirmHandler(); });
    On("OnClickButtonCancel", [this](const Message&) { CancleHandler(); });
    On("OnClickButtonClose", [this](const Message&) { CancleHandler(); });
}

void YesNoWnd::SetMessage(std::string_view title, std::string_view content, EMessageStyle style) {
    ShowKeyOrText(*mLabelTitle, title);
    ShowKeyOrText(*mLabelContent, content);
    SetWindowStyle(style);
}

}  // namespace brisolet
