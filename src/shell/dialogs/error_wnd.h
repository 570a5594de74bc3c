#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"
#include "ui/text/format.h"

namespace brisolet {

/// A box without a title and with one button, which closes it.
class ErrorWnd final : public BaseWindow {
public:
    using OnClickConfirmHandler = Callback;

    OnClickConfirmHandler ConfirmHandler;

    /// Takes a key.
    void SetMessage(std::string_view content, const FormatArguments& arguments = {});

private:
    void OnCreate() override;
    void OnClickButtonConfirm();

    Handle<ui::Label> mLabelContent;
};

}  // namespace brisolet
