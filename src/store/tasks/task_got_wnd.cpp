/*
 * Shows the current stage of the daily task with its reward and lets the player collect it.
 * OnFirstFrame finds the stage and fills the window, ShowButtons offers what can be done, and
 * Collect pays out and closes. Receive counts the stages already claimed, so the one shown is
 * Receive + 1.
 */
#include "store/tasks/task_got_wnd.h"

#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/strings.h"
#include "map/hud/in_game_main_wnd.h"
#include "shell/main_script.h"
#include "store/claims.h"
#include "store/resources_wnd.h"
#include "store/reward_wnd.h"
#include "ui/label.h"
#include "ui/layout/grid.h"

namespace brisolet {
namespace {

bool IsStageDone() {
    const auto& task = Player().TaskDailyData();
    // A full counter is not enough: once all daily stages are claimed, nothing is left to collect.
    return task.Receive < PlayerDataManager::kDailyStages && task.Count >= task.CountMax;
}

/// 0 when the stage lists none.
int RewardIdOf(const TaskDaily& stage, int index) {
    if (stage.RewardList.empty()) return 0;
    // An index outside the list falls back to the first entry, so with three entries both -1 and 5
    // take entry 0.
    const auto& id = stage.RewardList[index >= 0 && index < std::ssize(stage.RewardList) ? index : 0];
    return ParseNumber(id).value_or(0);
}

}  // namespace

void TaskGotWnd::OnCreate() {
    mItemGrid = Find<ui::Grid>("AnchorCenter/Grid");
    mItemControl = Find("AnchorCenter/Grid/ItemControl");
    for (size_t star = 0; star < mSpriteTaskStar.size(); ++star) {
        mSpriteTaskStar[star] = Find(fmt::format("AnchorCenter/Stars/Sprite{}/Sprite", star));
    }
    mLabelTip = Find<ui::Label>("AnchorCenter/LabelTip");
    mButtonConfirm = Find("AnchorCenter/ButtonConfirm");
    mButtonVideo = Find("AnchorCenter/ButtonVideo");
    mButtonConfirm2 = Find("AnchorCenter/ButtonConfirm2");
    // The buttons stay hidden until ShowButtons, which OnFirstFrame doesn't reach when no stage is
    // left or the table lacks it.
    for (const auto& part : {mItemControl, mButtonConfirm, mButtonConfirm2, mButtonVideo}) part->SetActive(false);
    for (const auto& star : mSpriteTaskStar) star->SetActive(false);
    On("OnClickButtonConfirm", [this] { Collect(false); });
    On("OnClickButtonVideo", [] { MainScript::PlayVideo("DoubleTask", {Owner::Program(), OnVideoDone}); });
    On("OnClickButtonClose", Window<TaskGotWnd>::Close);
}

void TaskGotWnd::OnFirstFrame() {
    using enum RewardPart::EKind;
    const int taskId = Player().GetCurrentTaskDailyId();
    const auto& task = Player().TaskDailyData();
    if (task.Receive >= PlayerDataManager::kDailyStages) return;
    for (int star = 0; star < std::ssize(mSpriteTaskStar); ++star)
        mSpriteTaskStar[star]->SetActive(star < task.Receive);
    const TaskDaily* stage = TaskDailyManager::Instance().GetItem(taskId, task.Receive + 1);
    if (!stage) return;

    mTaskDaily = stage;
    mRewardBase = RewardBaseManager::Instance().GetItem(RewardIdOf(*stage, task.Reward));
    for (const RewardPart& part : PartsInOrder(mRewardBase, {Gold, Diamonds, UnlimitedHearts, Item})) {
        part.ShowIn(mItemGrid->AddRow(*mItemControl), true);
    }
    mItemGrid->Reposition();
    ShowButtons();
}

void TaskGotWnd::ShowButtons() {
    // With a video on offer, the video button and the plain confirm button appear together and the
    // tip is hidden. Otherwise the tip shows, joined by the second confirm button if the stage is
    // done.
    const bool offersVideo = IsStageDone() && MainScript::IsSupportPlayVideo() && MainScript::mVideoType == 0;
    mLabelTip->SetLocalized(IsStageDone() ? "您完成了一次每日任务" : "完成任务后可领取奖励");
    mLabelTip->SetActive(!offersVideo);
    mButtonVideo->SetActive(offersVideo);
    mButtonConfirm->SetActive(offersVideo);
    mButtonConfirm2->SetActive(IsStageDone() && !offersVideo);
}

void TaskGotWnd::OnVideoDone() {
    // The window may have been closed while the video played, so it is reached only if it is still
    // open.
    Window<TaskGotWnd>::IfOpen(&TaskGotWnd::AddVideoReward);
    ResourcesWnd::Refresh();
}

void TaskGotWnd::Collect(bool doubled) {
    if (!mTaskDaily || !IsStageDone()) return;
    // Emptying the member before anything is paid means a second call returns at the check above.
    const TaskDaily& stage = *std::exchange(mTaskDaily, nullptr);
    // Looked up before ConfirmAddReward, which changes the daily record that this reads from.
    const RewardBase* reward = RewardOfClaim("TaskGotWnd", RewardIdOf(stage, Player().TaskDailyData().Reward));
    // Adds the extra share; the ordinary one follows through Claim in ConfirmAddReward, and the
    // reward window shows the two as one doubled reward.
    if (doubled) Player().AddRewardBase(reward);
    ConfirmAddReward(reward);
    Window<TaskGotWnd>::Close();
    if (reward) Window<RewardWnd>::Open()->BindRewardBase(doubled ? UIHelper::RewardBaseDouble(*reward) : *reward);
}

void TaskGotWnd::ConfirmAddReward(const RewardBase* reward) {
    // Raised first, so that the calls below already see the new count. After one claimed stage
    // this gives 2, which is also the number reported.
    const int stars = ++Player().TaskDailyData().Receive;
    Player().RandomTaskDaily();
    Player().AddTaskType(ETaskType::DAILY_STAGES_CLAIMED, 1);
    Claim(reward);
    Window<InGameMainWnd>::IfOpen(&InGameMainWnd::InitTaskButton);
    Report("quest", "daily_quest_reward", {{"daily_quest_reward_star", stars}});
}

}  // namespace brisolet
