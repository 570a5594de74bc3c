/*
 * Runs the guides of a level: a due first step is copied, reported and shown in the level guide
 * window, which calls `Process` once the step is done. That shows the next step or finishes the
 * guide, which clears the step, closes the window and asks the player data to record it.
 */
#include "shell/guide/level_guide_manager.h"

#include "data/player_data_manager.h"
#include "data/tables.h"
#include "shell/guide/level_guide_wnd.h"
#include "shell/main_script.h"

namespace brisolet {

bool LevelGuideManager::CheckNewGuide(int levelId) {
    if (!MainScript::Guide || IsGuideRunning() || !Player().HasData()) return false;
    for (const LevelGuideBase& step : LevelGuideBaseManager::Instance().GetAllItem()) {
        if (step.Step > 1 || step.LevelId != levelId || step.State > 0 || GuideFinished(step.ID)) continue;
        if (step.PreGuide > 0 && !GuideFinished(step.PreGuide)) continue;
        StartGuide(step);
        return true;
    }
    return false;
}

void LevelGuideManager::StartGuide(LevelGuideBase step) {
    mCurrentGuide = step;
    MainScript::LossPointProcess(fmt::format("关卡内引导{}开始步骤{}", step.ID, step.Step));
    Report("login", "guide_begin_n", {{"guide_num", step.ID}, {"step_num", step.Step}});
    Window<LevelGuideWnd>::Open()->Bind(step);
}

// Unlike `CheckNewGuide`, this doesn't ask whether a guide is running, and replaces its step.
void LevelGuideManager::StartOnce(int id) {
    if (GuideFinished(id)) return;
    if (const LevelGuideBase* first = LevelGuideBaseManager::Instance().GetItem(id, 1)) StartGuide(*first);
}

void LevelGuideManager::Process() {
    if (!mCurrentGuide) return;
    const LevelGuideBase* next = LevelGuideBaseManager::Instance().GetItem(mCurrentGuide->ID, mCurrentGuide->Step + 1);
    // After step 2, step 3 follows if it has a row and step 2's `Finished` isn't positive.
    if (next && mCurrentGuide->Finished <= 0) return StartGuide(*next);
    // The id goes by value, as the call resets the step it is read from.
    RequestGuideFinish(mCurrentGuide->ID);
}

void LevelGuideManager::RequestGuideFinish(int id) {
    MainScript::LossPointProcess(fmt::format("关卡内引导{}完成", id));
    Report("login", "guide_end_n", {{"guide_num", id}});
    mCurrentGuide.reset();
    Window<LevelGuideWnd>::Close();
    Player().RequestLevelGuideFinish(id);
}

void LevelGuideManager::Skip() {
    if (mCurrentGuide) RequestGuideFinish(mCurrentGuide->ID);
}

bool LevelGuideManager::GuideFinished(int id) const {
    return FindById(Player().LevelGuides().List, id) != nullptr;
}

}  // namespace brisolet
