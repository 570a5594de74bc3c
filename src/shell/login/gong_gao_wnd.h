#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

/// A long text that scrolls: an announcement or an age notice.
class GongGaoWnd final : public BaseWindow {
public:
    /// Shows both as they are.
    void Bind(std::string_view title, std::string_view text);

private:
    void OnCreate() override;

    Handle<ui::Label> mLabelTitle;
    Handle<ui::ScrollView> mHScrollView;
    Handle<ui::Label> mLabelContent;
};

}  // namespace brisolet
