#pragma once

#include "shell/dialogs/dialog_wnd.h"

namespace brisolet {

/// The standard message box. It closes itself after either button's handler has run.
class MessageWnd final : public DialogWnd {
public:
    using DialogWnd::SetMessage;
    /// Shows both texts as they are.
    void SetMessage(std::string_view title, std::string_view content, EMessageStyle style);

    /// Opens the box titled "提示" with a text that is already localized.
    static Handle<MessageWnd> Notify(std::string_view content, EMessageStyle style = EMessageStyle::OK);
    static void NotifyNoNetwork();

private:
    void OnCreate() override;
    void Answer(const Callback& handler);
};

}  // namespace brisolet
