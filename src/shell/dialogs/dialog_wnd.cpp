/*
 * Fills the title and text of a two-button box and arranges its buttons. The SetMessage forms
 * build on one another: plain keys go to the labels to be localized, while a text with arguments
 * is localized and formatted first. Forms that take a style end in SetWindowStyle, which shows,
 * hides and places the buttons. OnCreate has to find the labels and buttons before any of this is
 * called.
 */
#include "shell/dialogs/dialog_wnd.h"

#include "ui/label.h"

namespace brisolet {

void DialogWnd::OnCreate() {
    mLabelTitle = Find<ui::Label>("AnchorCenter/LabelTitle");
    mLabelContent = Find<ui::Label>("AnchorCenter/LabelContent");
    mButtonConfirm = Find("AnchorCenter/ButtonConfirm");
    mButtonCancel = Find("AnchorCenter/ButtonCancel");
}

void DialogWnd::SetMessage(std::string_view title, std::string_view content) {
    mLabelTitle->SetLocalized(title);
    // The one-argument form uses OK_CANCEL, so this brings both buttons back.
    SetMessage(content);
}

void DialogWnd::SetMessage(std::string_view content, EMessageStyle style) {
    mLabelContent->SetLocalized(content);
    SetWindowStyle(style);
}

void DialogWnd::SetMessage(std::string_view content, const FormatArguments& arguments) {
    mLabelContent->SetText(FormatWith(Localize(content), arguments));
}

void DialogWnd::SetMessage(std::string_view title, std::string_view content, const FormatArguments& arguments) {
    mLabelTitle->SetLocalized(title);
    SetMessage(content, arguments);
}

void DialogWnd::SetMessage(std::string_view content, EMessageStyle style, const FormatArguments& arguments) {
    SetMessage(content, arguments);
    SetWindowStyle(style);
}

void DialogWnd::SetMessage(std::string_view title, std::string_view content, EMessageStyle style,
                           const FormatArguments& arguments) {
    SetMessage(title, content, arguments);
    SetWindowStyle(style);
}

// Only OK_CANCEL shows buttons, so going from OK to CANCLE takes an OK_CANCEL in between.
void DialogWnd::SetWindowStyle(EMessageStyle style) {
    if (style == EMessageStyle::OK_CANCEL) {
        mButtonConfirm->SetActive(true);
        mButtonCancel->SetActive(true);
    } else if (style == EMessageStyle::OK) {
        mButtonCancel->SetActive(false);
    } else if (style == EMessageStyle::CANCLE) {
        mButtonConfirm->SetActive(false);
    }
    // A button by itself stands in the middle.
    constexpr float kPairOffset = 150;
    const float offset = mButtonConfirm->IsActiveSelf() && mButtonCancel->IsActiveSelf() ? kPairOffset : 0;
    // A pair stands at x 150 and -150, a single button at 0, each at its old height.
    mButtonConfirm->SetLocalPosition({offset, mButtonConfirm->LocalPosition().y, 0});
    mButtonCancel->SetLocalPosition({-offset, mButtonCancel->LocalPosition().y, 0});
}

}  // namespace brisolet
