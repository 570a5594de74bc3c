/*
 * Pays the chest of a finished event once and then lets the player go back to the chapter's level
 * scene. The confirm button pays and gives way to the close button, and mJiangLiGot records that
 * step, so closing has no effect before it. Sharing has a reward and a flag of its own,
 * independent of the chest. Consts::GLOBAL_VERSION chooses between two variants: above 0 another
 * picture is shown and sharing pays nothing.
 */
#include "level/windows/huo_dong_scene_finish_wnd.h"

#include "data/consts.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "shell/loading/loading_helper.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"
#include "store/resources_wnd.h"
#include "store/reward_wnd.h"

namespace brisolet {
namespace {

// Describes the scene through SceneHelper::CurrentScene, so it has to run before
// OnClickButtonClose loads another one. An id without an event reports nothing.
void ReportFinished(int eventId) {
    const HuoDongBase* event = HuoDongBaseManager::Instance().GetItem(eventId);
    if (!event) return;
    const LevelSetup& scene = *SceneHelper::CurrentScene;
    Report("quest", "event_scene_finish_bonus",
           {{"event_id", event->ID}, {"event_name", event->Name}, {"scene_id", scene.ID}, {"scene_name", scene.Name}});
}

}  // namespace

void HuoDongSceneFinishWnd::OnCreate() {
    mGameObject = Find("AnchorCenter/Group");
    mButtonConfirm = Find("AnchorCenter/ButtonConfirm");
    mButtonClose = Find("AnchorCenter/ButtonClose");
    mButtonShare = Find("AnchorCenter/ButtonShare");
    mItemConttrolShare = mButtonShare->Find("Background/ItemControl");
    mTextureGlobal = mGameObject->Find("Tip/LabelTip/Background/TextureGlobal");
    mTextureGift = mGameObject->Find("Texture");
    mButtonShare->SetActive(false);
    // Stays hidden until OnClickButtonConfirm shows it in place of the confirm button.
    mButtonClose->SetActive(false);
    On("OnClickButtonConfirm", &HuoDongSceneFinishWnd::OnClickButtonConfirm);
    On("OnClickButtonClose", &HuoDongSceneFinishWnd::OnClickButtonClose);
    On("OnClickButtonShare", [this] { MainScript::startShare("huodong", {this, &HuoDongSceneFinishWnd::OnShared}); });
}

void HuoDongSceneFinishWnd::OnFirstFrame() {
    if (Consts::GLOBAL_VERSION <= 0) return;
    mTextureGlobal->SetActive(true);
    // Hides the reward on the share button, as OnShared grants none in this variant.
    mItemConttrolShare->SetActive(false);
}

void HuoDongSceneFinishWnd::OnClickButtonConfirm() {
    // The flag is set before anything is paid, so a second click cannot grant the chest again.
    if (std::exchange(mJiangLiGot, true)) return;
    mButtonConfirm->SetActive(false);
    // Also without a chest to pay there must be a way out.
    mButtonClose->SetActive(true);
    const ChapterChestBase* chest = ChapterChestBaseManager::Instance().GetItem(mChapterChestId);
    if (!chest) return;

    // Marks the event and resets its levels in the player's data before the reward is granted.
    Player().GetHuoDongData(chest->HuoDongId).COUNT = 1;
    Player().ResetHuoDongLevels(chest->HuoDongId);
    RewardWnd::Grant(RewardBaseManager::Instance().GetItem(chest->Reward));
    // Refreshes the resource bar after the grant, so that it shows the new amounts, and does not
    // open it if it is closed.
    Window<ResourcesWnd>::IfOpen([](auto& bar) { bar.UpdateAll(true); });
    mTextureGift->SetActive(false);
    ReportFinished(chest->HuoDongId);
}

void HuoDongSceneFinishWnd::OnClickButtonClose() {
    // Guards the same order as the hidden button: no leaving until the confirm step has run.
    if (!mJiangLiGot) return;
    Window<HuoDongSceneFinishWnd>::Close();
    LoadingHelper::LoadScene(SceneHelper::mChapterBase->LevelId);
}

// Runs as the callback of startShare. The resources are refreshed in both variants, after any
// reward is in.
void HuoDongSceneFinishWnd::OnShared() {
    if (Consts::GLOBAL_VERSION <= 0) {
        AddShareReward();
        mButtonShare->SetActive(false);
    }
    ResourcesWnd::Refresh();
}

void HuoDongSceneFinishWnd::AddShareReward() {
    // Sharing again finds the flag set and grants nothing.
    if (!std::exchange(mJiangLiGot_share, true))
        RewardWnd::Grant(RewardBaseManager::Instance().GetItem(mShareRewardBaseId));
}

}  // namespace brisolet
