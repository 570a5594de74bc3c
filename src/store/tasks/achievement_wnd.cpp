/*
 * Lists the achievements and pays out their tiers, with a second window that announces a tier and
 * leads to the list. Init rebuilds every row from AchievementProgress::Of, and each claim ends in
 * Init again, so the rows follow the player's record.
 */
#include "store/tasks/achievement_wnd.h"

#include "data/player_data_manager.h"
#include "data/tables.h"
#include "shell/main_script.h"
#include "store/claims.h"
#include "store/reward_wnd.h"
#include "store/tasks/achievement_progress.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/sprite.h"

namespace brisolet {

void AchievementWnd::OnCreate() {
    mGrid = Find<ui::Grid>("Scroll View/Grid");
    mItemControl = mGrid->Find("ItemControl");
    mItemControl->SetActive(false);
    On("OnClickButtonGot", &AchievementWnd::OnClickButtonGot);
    On("OnClickButtonClose", Window<AchievementWnd>::Close);
}

void AchievementWnd::OnWindowReopen() {
    BaseWindow::OnWindowReopen();
    Init();
}

void AchievementWnd::Init() {
    mGrid->Clear();
    for (const TaskAchievement& row : TaskAchievementManager::Instance().GetAllItem()) {
        // The table has an entry for each tier; keeping only the first gives one row per
        // achievement, and Of then finds the tier to show.
        if (row.Lv > 1) continue;
        if (const auto progress = AchievementProgress::Of(row.ID)) AddRow(*progress);
    }
}

void AchievementWnd::AddRow(const AchievementProgress& progress) {
    const TaskAchievement& tier = *progress.Tier;
    Object& row = mGrid->AddRow(*mItemControl, std::to_string(tier.ID));
    WindowExtensions::SetUserData(row, &tier);
    progress.ShowOn(row);
    At<ui::Sprite>(row, "Badge")->SetSprite(fmt::format("achievement_{}", tier.ID));
    At<ui::Label>(row, "LabelName")->SetLocalized(tier.Name);
    if (const TaskType* type = TaskTypeManager::Instance().GetItem(tier.Type)) {
        // A tier's target is a key of its own, for the tiers of one counter may count different things.
        const std::string target = tier.TargetName.empty() ? "" : Localize(tier.TargetName);
        At<ui::Label>(row, "LabelDesc")->SetLocalized(type->Desc, tier.Count, target);
    }
    const RewardBase* reward = RewardBaseManager::Instance().GetItem(tier.Reward);
    At<ui::Label>(row, "Reward/Label")->SetText(fmt::format("+{}", reward ? reward->Dimond : 0));
    // A claimable tier shows the button, an unfinished one the reward, and a completed achievement
    // neither.
    At(row, "ButtonGot")->SetActive(progress.IsClaimable());
    At(row, "Reward")->SetActive(!progress.IsClaimable() && !progress.IsDone());
    // Each claimable row goes to the very top, so later ones end up above earlier ones.
    if (progress.IsClaimable()) row.SetSiblingIndex(0);
}

void AchievementWnd::OnClickButtonGot(Object& button) {
    const auto* tier = WindowExtensions::GetUserData<TaskAchievement>(*button.Parent());
    // Progress is worked out afresh rather than taken from the row, so a repeated press can't
    // claim on outdated numbers.
    const auto progress = tier ? AchievementProgress::Of(tier->ID) : std::nullopt;
    if (!progress || !progress->IsClaimable()) return;

    // `progress` is a copy and keeps the old count: with 1 claimed, 2 is stored here and 2 is
    // passed on at the end.
    Player().SetAchievementData(tier->ID, progress->Claimed + 1);
    const RewardBase* reward = RewardOfClaim("AchievementWnd", progress->Tier->Reward);
    Claim(reward);
    if (reward) Window<RewardWnd>::Open()->BindRewardBase(*reward, RewardWnd::kTriple);
    // Clears the grid that holds the clicked button; `tier` points into the table, so it can still
    // be used below.
    Init();
    MainScript::IncrementAchievement(*tier, progress->Claimed + 1);
}

void AchievementFinishWnd::OnCreate() {
    On("OnClickButtonClose", Window<AchievementFinishWnd>::Close);
    On("OnClickButtonGot", [] {
        Window<AchievementFinishWnd>::Close();
        Window<AchievementWnd>::Open();
    });
}

void AchievementFinishWnd::Bind(const TaskAchievement& tier) {
    mTaskAchievement = &tier;
    At<ui::Label>(GetObject(), "AnchorBottom/ItemControl/LabelName")->SetLocalized(tier.Name);
}

}  // namespace brisolet
