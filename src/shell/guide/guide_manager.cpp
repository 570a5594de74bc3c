/*
 * Tracks the one current step of the tutorial, picked from the guide table, and opens the guide
 * window for it. A window that opens can show the waiting step, cancel it, or start a guide that
 * is due there. `Process` moves on to the next step or asks the player data to record the guide as
 * finished, and the same data tells which guides are finished.
 */
#include "shell/guide/guide_manager.h"

#include "data/network_manager.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "shell/guide/guide_wnd.h"
#include "shell/main_script.h"

namespace brisolet {
namespace {

bool IsDue(const NewGuideBase& step) {
    // Only an opening step can start a guide. A prerequisite of zero or less counts as met.
    return step.Step <= 1 && !GuideManager::GuideFinished(step.ID) &&
           (step.PreGuide <= 0 || GuideManager::GuideFinished(step.PreGuide)) &&
           (step.Quest <= 0 || GuideManager::QuestFinished(step.Quest)) &&
           (step.PreLevel <= 0 || Player().CheckLevelFinished(step.PreLevel));
}

/// One that is animating out doesn't count.
Object* OpenWindowNamed(std::string_view name) {
    for (const auto& window : WindowSlot::OpenWindows()) {
        if (window->GetObject().Name() == name) return &window->GetObject();
    }
    return nullptr;
}

}  // namespace

void GuideManager::OnWindowOpen(Object& window, std::string_view name) {
    if (mCurrentGuide) {
        if (mCurrentGuide->Window == name) return StartGuide(window);
        if (std::ranges::count(mCurrentGuide->CancelWindows, name) == 0) return;
        // Cleared before the close, so that a call to `Process` from the closing window finds no
        // step to advance. The guide isn't recorded as finished.
        mCurrentGuide = nullptr;
        Window<GuideWnd>::Close();
    }
    CheckNewGuide(&window);
}

bool GuideManager::CheckNewGuide(Object* window) {
    if (!MainScript::Guide || mCurrentGuide || !Player().HasData() || !Network().mFirstInitFinish) return false;
    for (const NewGuideBase& step : NewGuideBaseManager::Instance().GetAllItem()) {
        Object* target = window ? window : OpenWindowNamed(step.Window);
        if (!target || target->Name() != step.Window || !IsDue(step)) continue;
        mCurrentGuide = &step;
        StartGuide(*target);
        return true;
    }
    return false;
}

void GuideManager::StartGuide(Object& window) {
    Window<GuideWnd>::Open()->Bind(window);
}

void GuideManager::Process() {
    if (!mCurrentGuide) return;
    const NewGuideBase& done = *mCurrentGuide;
    // After step 2 with `Finished` at 0, step 3 is looked up; a positive `Finished` or a missing
    // row ends the guide.
    mCurrentGuide = done.Finished > 0 ? nullptr : NewGuideBaseManager::Instance().GetItem(done.ID, done.Step + 1);
    if (!mCurrentGuide) return RequestGuideFinish(done.ID);
    // If that window isn't open yet, the step stays current and `OnWindowOpen` shows it later.
    if (Object* window = OpenWindowNamed(mCurrentGuide->Window)) StartGuide(*window);
}

void GuideManager::RequestGuideFinish(int id) {
    mCurrentGuide = nullptr;
    Player().RequestGuideFinish(id);
}

void GuideManager::Skip() {
    if (mCurrentGuide) RequestGuideFinish(mCurrentGuide->ID);
}

bool GuideManager::GuideFinished(int id) {
    return FindById(Player().Guides().List, id) != nullptr;
}

bool GuideManager::QuestFinished(int id) {
    return FindById(Player().Quests().List, id) != nullptr;
}

}  // namespace brisolet
