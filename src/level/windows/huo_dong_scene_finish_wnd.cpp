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

constexpr int kShareRewardId = 90;

void ReportFinished(int eventId) {
    const HuoDongBase* event = HuoDongBaseManager::Instance().GetItem(eventId);
    if (!event) return;
    const LevelSetup& scene = *SceneHelper::CurrentScene;
    Report("quest", "event_scene_finish_bonus",
           {{"event_id", event->ID}, {"event_name", event->Name}, {"scene_id", scene.ID}, {"scene_name", scene.Name}});
}

}  // namespace

void HuoDongSceneFinishWnd::OnCreate() {
    On("OnClickButtonConfirm", &HuoDongSceneFinishWnd::OnClickButtonConfirm);
    On("OnClickButtonClose", &HuoDongSceneFinishWnd::OnClickButtonClose);
    On("OnClickButtonShare", [this] { MainScript::startShare("huodong", {this, &HuoDongSceneFinishWnd::OnShared}); });
}

void HuoDongSceneFinishWnd::OnFirstFrame() {
    const bool overseas = Consts::GLOBAL_VERSION > 0;
    ShowChild("AnchorCenter/*/Tip/LabelTip/Background/TextureGlobal", overseas);
    ShowChild("AnchorCenter/ButtonShare/Background/ItemControl", !overseas);
}

void HuoDongSceneFinishWnd::OnClickButtonConfirm() {
    if (std::exchange(mJiangLiGot, true)) return;
    ShowChild("AnchorCenter/ButtonConfirm", false);
    // Also without a chest to pay there must be a way out.
    ShowChild("AnchorCenter/ButtonClose", true);
    const ChapterChestBase* chest = ChapterChestBaseManager::Instance().GetItem(mChapterChestId);
    if (!chest) return;

    Player().GetHuoDongData(chest->HuoDongId).COUNT = 1;
    Player().ResetHuoDongLevels(chest->HuoDongId);
    RewardWnd::Grant(RewardBaseManager::Instance().GetItem(chest->Reward));
    Window<ResourcesWnd>::IfOpen([](auto& bar) { bar.UpdateAll(true); });
    ShowChild("AnchorCenter/*/Texture", false);
    ReportFinished(chest->HuoDongId);
}

void HuoDongSceneFinishWnd::OnClickButtonClose() {
    if (!mJiangLiGot) return;
    Window<HuoDongSceneFinishWnd>::Close();
    LoadingHelper::LoadScene(SceneHelper::mChapterBase->LevelId);
}

void HuoDongSceneFinishWnd::OnShared() {
    if (Consts::GLOBAL_VERSION <= 0) {
        AddShareReward();
        ShowChild("AnchorCenter/ButtonShare", false);
    }
    ResourcesWnd::Refresh();
}

void HuoDongSceneFinishWnd::AddShareReward() {
    if (!std::exchange(mJiangLiGot_share, true))
        RewardWnd::Grant(RewardBaseManager::Instance().GetItem(kShareRewardId));
}

}  // namespace brisolet
