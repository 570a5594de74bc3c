/*
 * Fills the HUD of a map from the player's data and ties its buttons to windows and scenes.
 * `OnCreate` looks up the widgets and binds the buttons, and the first frame then sets what is
 * shown. Reopening the window repeats only `Init`, so the task button and the highlights aren't
 * refreshed by it. After that `OnFrame` keeps the countdowns going. Most decisions rest on which
 * levels are finished and on the state of the daily task.
 */
#include "map/hud/in_game_main_wnd.h"

#include "data/consts.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "map/city/map_guides.h"
#include "shell/guide/level_guide_manager.h"
#include "shell/loading/loading_helper.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"
#include "shell/settings/game_setting_wnd.h"
#include "store/daily/daily_wnd.h"
#include "store/shop/shop_wnd.h"
#include "store/tasks/achievement_progress.h"
#include "store/tasks/achievement_wnd.h"
#include "store/tasks/task_got_wnd.h"
#include "store/video/chou_jiang_wnd.h"
#include "store/video/dian_shi_wnd.h"
#include "ui/controls/slider.h"

namespace brisolet {
namespace {

const TaskAchievement* FirstClaimableAchievement() {
    for (const TaskAchievement& listed : TaskAchievementManager::Instance().GetAllItem()) {
        const auto progress = AchievementProgress::Of(listed.ID);
        // Stops at the first hit in table order. `Of` may have no progress for an achievement, and
        // such a one is passed over.
        if (progress && progress->IsClaimable()) return progress->Tier;
    }
    return nullptr;
}

bool HasDailyTaskStagesLeft() {
    // `Receive` counts the stages whose reward was taken, so a stage that is done but not yet
    // claimed still counts as left.
    return Player().TaskDailyData().Receive < PlayerDataManager::kDailyStages;
}

void ShowLeaderboards() {
    // Both flags are needed. Otherwise this press only asks for the sign-in, and the leaderboard
    // takes another press.
    if (MainScript::mServerPlayerDataLoaded && MainScript::mCloudSignIn) {
        MainScript::CloudCallLeaderboard();
    } else {
        MainScript::CloudCallSignIn();
    }
}

/// Keeps what else the record holds.
void PassLevel(int levelId) {
    PveRecordData& record = Player().PveRecords().List[levelId];
    record.ID = levelId;
    // `front()` needs an entry to write to, and a record without any gets one here. Entries after
    // the first stay as they are.
    if (record.Difficulty.empty()) record.Difficulty.push_back(0);
    record.Difficulty.front() = 1;
}

/// For development: passes the next ten points, each as far as its key.
void PassLevels() {
    constexpr int kPoints = 10;
    constexpr int kSubLevels = 3;
    int& mapPoint = Player().UserAttrib().MapPoint;
    // Worked out before the loop, because `mapPoint` is a reference that moves along inside it. A
    // bound read from it there would move away as well.
    const int end = mapPoint + kPoints * kIdsPerLevel;
    for (int point = mapPoint; point < end; point += kIdsPerLevel) {
        // The sub-levels of a point have consecutive ids: point 100 would have 100, 101 and 102.
        for (int id = point; id < point + kSubLevels; ++id) {
            const LevelSetup* level = LevelSetupManager::Instance().GetItem(id);
            if (!level) break;
            PassLevel(id);
            // Set only after a sub-level was found and passed, so gaps in the table are stepped
            // over and the player ends up at the last point that exists.
            mapPoint = point;
            // The sub-level with the key is the last one passed. If it is the second, the third
            // stays open.
            if (level->Recommendation > 0) break;
        }
    }
    Player().Save();
}

}  // namespace

void InGameMainWnd::OnCreate() {
    FindSideWidgets();
    FindMapWidgets();
    FindOfferWidgets();
    FindVideoWidgets();
    BindSideButtons();
    // Has to come after the lookups, since it already writes to the highlights and the task's
    // label.
    InitHight();
}

void InGameMainWnd::FindSideWidgets() {
    // The root for the lookups that follow, as `mButtonTask` is for the parts of the task button.
    // Both have to be found before their children.
    mSideButtons = Find("AnchorBottomRight/GameObject");
    mButtonTask = mSideButtons->Find("ButtonTask");
    mLabelTaskRemark = mButtonTask->Find<ui::Label>("Label");
    mSpriteTaskStar0 = mButtonTask->Find("Stars/Sprite0/Sprite");
    mSpriteTaskStar1 = mButtonTask->Find("Stars/Sprite1/Sprite");
    mSpriteTaskStar2 = mButtonTask->Find("Stars/Sprite2/Sprite");
    mSliderTask = mButtonTask->Find<ui::ProgressBar>("Slider");
    mLabelSliderTask = mButtonTask->Find<ui::Label>("Slider/Label");
    mLabelTaskTime = mButtonTask->Find<ui::Label>("Time/Label");
    mButtonTaskGot = mButtonTask->Find("ButtonGot");
    mTextureGlobal = mButtonTask->Find("Background/TextureGlobal");
    mHightAchievement = mSideButtons->Find("Grid/ButtonChengJiu/Effect");
    mHightJiangLi = mSideButtons->Find("Grid/ButtonJiangLi/Effect");
    mHightSetting = mSideButtons->Find("Grid/ButtonSetup/Effect");
    mHightSetting->SetActive(false);
    mButtonJiangLi = mSideButtons->Find("Grid/ButtonJiangLi");
    mButtonRank = mSideButtons->Find("Grid2/ButtonRank");
    mButtonExit = Find("AnchorBottomLeft/ButtonExit");
    mButtonPass = Find("AnchorTopLeft/GameObject/ButtonPass");
}

void InGameMainWnd::BindSideButtons() {
    On("OnClickButtonWorld", [](const Message&) { LoadingHelper::LoadScene(EFixedSceneID::WORLD); });
    On("OnClickButtonExit", [](const Message&) { LoadingHelper::LoadScene(SceneHelper::mChapterBase->LevelId); });
    On("OnClickButtonShop", [](const Message&) { Window<ShopWnd>::Open()->Bind(EShopWnd::GEM); });
    On("OnClickButtonJiangLi", [] { Window<DailyWnd>::Open(); });
    On("OnClickButtonChengJiu", [] { Window<AchievementWnd>::Open(); });
    On("OnClickButtonTask", [] { Window<TaskGotWnd>::Open(); });
    On("OnClickButtonTaskGot", [] { Window<TaskGotWnd>::Open(); });
    On("OnClickButtonDianShi", [] { Window<DianShiWnd>::Open(); });
    On("OnClickButtonChouJiang", [] { Window<ChouJiangWnd>::Open(); });
    On("OnClickButtonSetup", [](const Message&) { Window<GameSettingWnd>::Open(); });
    On("OnClickButtonRank", [](const Message&) { ShowLeaderboards(); });
    On("OnClickButtonTest", [](const Message&) { MainScript::CloudCallAchievement(); });
    On("OnClickButtonPass", [](const Message&) { PassLevels(); });
}

void InGameMainWnd::OnFirstFrame() {
    Init();
    InitTaskButton();
    InitHight();
}

void InGameMainWnd::OnWindowReopen() {
    BaseWindow::OnWindowReopen();
    Init();
}

void InGameMainWnd::OnFrame() {
    // The video button is refreshed only when `UpdateCountdowns` answers true, not at every frame.
    if (UpdateCountdowns()) UpdateVideoButton();
}

void InGameMainWnd::Init() {
    UpdateCakeCount();
    // The time stays 0 until `StartLollipopMachine` sets it and calls `UnlockCake`. Till then a
    // lock takes the place of the number.
    if (Player().UserAttrib().CakeTime == 0) {
        mSpriteItem1Lock->SetActive(true);
        mLabelCakeNum->SetActive(false);
    }
    InitJiangLiButton();
    InitLiBaoButton();
    InitRankButton();
    InitVideoButton();

    const bool isChapterMap = SceneHelper::CurrentScene->Type == ESceneType::MAIN;
    // The exit loads the current chapter's scene, so it is offered only away from a chapter map.
    mButtonExit->SetActive(!isChapterMap);
    if (isChapterMap) InitHuoDongButton();
    // This button runs `PassLevels`, which changes the player's own records and saves them, so it
    // appears only in cheat mode.
    mButtonPass->SetActive(Consts::CheatMode);
    mTextureGlobal->SetActive(Consts::GLOBAL_VERSION > 0);
}

void InGameMainWnd::InitHight() {
    const TaskAchievement* claimable = FirstClaimableAchievement();
    // When nothing can be claimed, the achievement found last is kept and just the highlight goes
    // out.
    if (claimable) mFinishAchievementBase = claimable;
    mHightAchievement->SetActive(claimable != nullptr);
    mHightJiangLi->SetActive(SceneHelper::CheckDailyHight());

    if (!Player().CheckLevelFinished(Consts::TASK_UNLOCK_LEVEL)) return;
    Player().GetCurrentTaskDailyId();  // a new day brings a new task
    // Read only after the call above, because a new task can change how many stages are left.
    if (!HasDailyTaskStagesLeft()) return;
    ShowTaskText();
    // Only ever sets the flag here; a task that isn't done doesn't clear it.
    if (const auto& task = Player().TaskDailyData(); task.Count >= task.CountMax) mDailyTaskFinish = true;
}

void InGameMainWnd::ShowTaskText() {
    const int taskId = Player().GetCurrentTaskDailyId();
    const auto& task = Player().TaskDailyData();
    // The table counts stages from 1: with one reward taken, stage 2 is shown. If there is no such
    // row, the label keeps its text.
    if (const TaskDaily* stage = TaskDailyManager::Instance().GetItem(taskId, task.Receive + 1)) {
        mLabelTaskRemark->SetLocalized(stage->Name, task.CountMax);
    }
}

void InGameMainWnd::InitTaskButton() {
    // Returns before the guide starts, so the hint never points at a hidden button.
    if (!Player().CheckLevelFinished(Consts::TASK_UNLOCK_LEVEL) || !HasDailyTaskStagesLeft()) {
        return mButtonTask->SetActive(false);
    }
    LevelGuideManager::Instance().StartOnce(EMapGuide::DAILY_TASK);
    ShowTaskText();
    const auto& task = Player().TaskDailyData();
    const std::array stars{mSpriteTaskStar0, mSpriteTaskStar1, mSpriteTaskStar2};
    // With two rewards taken, the first two stars light up. The second bound keeps a larger count
    // within the three stars.
    for (int star = 0; star < task.Receive && star < std::ssize(stars); ++star) stars[star]->SetActive(true);
    const bool done = task.Count >= task.CountMax;
    // The claim button and the slider take turns: at 3 of 5 the slider shows "3/5", and at 5 of 5
    // the claim button replaces it.
    mButtonTaskGot->SetActive(done);
    mSliderTask->SetActive(!done);
    mSliderTask->SetValue(task.Count, task.CountMax);
    mLabelSliderTask->SetText(fmt::format("{}/{}", task.Count, task.CountMax));
}

void InGameMainWnd::InitJiangLiButton() {
    if (Player().CheckLevelFinished(Consts::JIANGLI_UNLOCK_LEVEL)) {
        // Runs each time `Init` does, and leaves it to `StartOnce` that the hint isn't repeated.
        LevelGuideManager::Instance().StartOnce(EMapGuide::SIGN_IN);
    } else {
        mButtonJiangLi->SetActive(false);
    }
}

void InGameMainWnd::InitRankButton() {
    mButtonRank->SetActive(false);
}

}  // namespace brisolet
