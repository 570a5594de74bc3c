#pragma once

#include <string_view>

#include "shell/window/window.h"
#include "ui/fwd.h"
#include "ui/text/format.h"

namespace brisolet {

enum class EMessageStyle { OK_CANCEL, OK, CANCLE };

/// What the message box and the yes/no box share: a title, a text and two buttons.
class DialogWnd : public BaseWindow {
public:
    using OnClickConfirmHandler = Callback;
    using OnClickCancleHandler = Callback;

    OnClickConfirmHandler ConfirmHandler;
    OnClickCancleHandler CancleHandler;

    // These forms take keys. What they leave out stays as it is.
    void SetMessage(std::string_view content) { SetMessage(content, EMessageStyle::OK_CANCEL); }
    void SetMessage(std::string_view title, std::string_view content);
    void SetMessage(std::string_view content, EMessageStyle style);
    void SetMessage(std::string_view content, const FormatArguments& arguments);
    void SetMessage(std::string_view title, std::string_view content, const FormatArguments& arguments);
    void SetMessage(std::string_view content, EMessageStyle style, const FormatArguments& arguments);
    void SetMessage(std::string_view title, std::string_view content, EMessageStyle style,
                    const FormatArguments& arguments);

    /// A style of one button only hides the other.
    void SetWindowStyle(EMessageStyle style);

protected:
    void OnCreate() override;

    Handle<ui::Label> mLabelTitle;
    Handle<ui::Label> mLabelContent;

private:
    Handle<Object> mButtonConfirm;
    Handle<Object> mButtonCancel;
};

}  // namespace brisolet
