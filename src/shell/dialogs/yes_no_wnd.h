#pragma once

#include "shell/dialogs/dialog_wnd.h"

namespace brisolet {

/// A question that stays open until one of its handlers closes it. Its close button cancels.
class YesNoWnd final : public DialogWnd {
public:
    using DialogWnd::SetMessage;
    /// Takes keys, or texts that are localized already.
    void SetMessage(std::string_view title, std::string_view content, EMessageStyle style);

private:
    void OnCreate() override;
};

}  // namespace brisolet
