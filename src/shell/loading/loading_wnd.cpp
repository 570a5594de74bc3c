/*
 * Shows one random tip for the whole scene change and polls for progress each frame, first the
 * bundle's download, then the scene's load.
 */
#include "shell/loading/loading_wnd.h"

#include "data/network_manager.h"
#include "data/tables.h"
#include "engine/core/random.h"
#include "shell/loading/loading_helper.h"
#include "ui/controls/slider.h"
#include "ui/label.h"

namespace brisolet {

void LoadingWnd::OnCreate() {
    mLabelTip = Find<ui::Label>("AnchorBottom/LabelTip");
    mSliderLoading = Find<ui::ProgressBar>("AnchorBottom/SliderLoading");
}

void LoadingWnd::OnFirstFrame() {
    const auto& tips = LoadingTipsManager::Instance().GetAllItem();
    if (!tips.empty()) mLabelTip->SetLocalized(tips[Random::Range(0, static_cast<int>(tips.size()))].Tips);
    mSliderLoading->SetValue(0);
}

void LoadingWnd::OnFrame() {
    // LoadingHelper fills mAsync after any bundle has been fetched, so the scene goes first here;
    // with neither under way the bar keeps its last value.
    if (LoadingHelper::mAsync) {
        mSliderLoading->SetValue(LoadingHelper::mAsync->Progress());
    } else if (Network().IsRunning()) {
        mSliderLoading->SetValue(Network().GetProgress());
    }
}

}  // namespace brisolet
