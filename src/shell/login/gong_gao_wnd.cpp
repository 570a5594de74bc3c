/*
 * Fills a scrolling text window through Bind, which needs the handles that OnCreate finds, and
 * closes it from either of its two buttons.
 */
#include "shell/login/gong_gao_wnd.h"

#include "ui/label.h"
#include "ui/layout/scroll_view.h"

namespace brisolet {

void GongGaoWnd::OnCreate() {
    mLabelTitle = Find<ui::Label>("AnchorCenter/SpriteTitle/Label");
    mHScrollView = Find<ui::ScrollView>("AnchorCenter/SpriteContent/Scroll View");
    mLabelContent = Find<ui::Label>("AnchorCenter/SpriteContent/Scroll View/LabelContent");
    On("OnClickButtonConfirm", Window<GongGaoWnd>::Close);
    On("OnClickButtonClose", Window<GongGaoWnd>::Close);
}

void GongGaoWnd::Bind(std::string_view title, std::string_view text) {
    mLabelTitle->SetText(title);
    mLabelContent->SetText(text);
    // Comes after the new text, so that a position scrolled to in an earlier one is not kept.
    mHScrollView->ResetPosition();
}

}  // namespace brisolet
