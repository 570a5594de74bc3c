/*
 * Mirrors the network manager's state into the download window frame by frame, and passes a press
 * of its button on to ConfirmHandler, which is set from outside.
 */
#include "shell/login/download_wnd.h"

#include "data/network_manager.h"
#include "ui/controls/slider.h"
#include "ui/label.h"

namespace brisolet {

void DownloadWnd::OnCreate() {
    mSliderLoading = Find<ui::ProgressBar>("AnchorTop/SliderLoading");
    mLabelTip = Find<ui::Label>("AnchorTop/SliderLoading/Label");
    mButtonStart = Find("AnchorTop/ButtonConfirm");
    mButtonStart->SetActive(false);
    On("OnClickButtonConfirm", &DownloadWnd::OnClickButtonConfirm);
}

void DownloadWnd::OnFrame() {
    const bool running = Network().IsRunning();
    // Idle without an error leaves the controls as they were; an error gets through, which hides
    // the bar and shows the button.
    if (!running && !Network().IsError()) return;
    mSliderLoading->SetActive(running);
    mButtonStart->SetActive(!running);
    mSliderLoading->SetValue(Network().GetProgress());
    mLabelTip->SetText(Network().GetText());
}

}  // namespace brisolet
