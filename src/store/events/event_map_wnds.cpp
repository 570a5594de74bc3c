/*
 * Leads the player into an event's own map, greets them there and takes them out again. The
 * entrance stores the event's ID in `SceneHelper::EnterHuoDongId` before it loads the scene. The
 * greeting reads it to find the reward, and the exit reads it to reset the right run of levels.
 */
#include "store/events/event_map_wnds.h"

#include "data/network_manager.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "shell/dialogs/message_wnd.h"
#include "shell/loading/loading_helper.h"
#include "shell/scene_helper.h"
#include "store/claims.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace brisolet {
namespace {

// Null for a null scene as well as for a missing chapter, so callers can pass a lookup straight in
// and test once.
const ChapterBase* ChapterOfScene(const LevelSetup* scene) {
    return scene ? ChapterBaseManager::Instance().GetItem(scene->Chapter) : nullptr;
}

void LeaveEventLevel() {
    // The levels are reset before the chapter is looked up, so the run is set back even if there
    // is no map to return to.
    Player().ResetHuoDongLevels(SceneHelper::EnterHuoDongId);
    if (const ChapterBase* chapter = ChapterOfScene(SceneHelper::CurrentScene))
        LoadingHelper::LoadScene(chapter->LevelId);
}

}  // namespace

void HuoDongOpenWnd::OnCreate() {
    mLabelPrice = Find<ui::Label>("AnchorCenter/ButtonConfirm/Label");
    mTextureRen = Find<ui::Sprite>("AnchorCenter/TextureRen");
    ShowOverseasChef(GetObject(), "AnchorCenter/TextureRen");
    On("OnClickButtonConfirm", &HuoDongOpenWnd::OnClickButtonConfirm);
    On("OnClickButtonClose", Window<HuoDongOpenWnd>::Close);
}

void HuoDongOpenWnd::OnClickButtonConfirm() {
    if (!mHuoDongBase) return;
    const ChapterBase* chapter = ChapterOfScene(LevelSetupManager::Instance().GetItem(mHuoDongBase->Scene));
    if (!chapter) return Log::Error("HuoDongOpenWnd: event {} has no map", mHuoDongBase->ID);
    // A tap that finds the map uncached ends here with the window still open. Only a tap that
    // finds it cached goes on to store the event and load the scene.
    if (!Network().IsCachedAssets(chapter->CacheScene)) return BeginDownload(*chapter);
    Window<HuoDongOpenWnd>::Close();
    SceneHelper::EnterHuoDongId = mHuoDongBase->ID;
    SceneHelper::EnterHuoDongSceneFirst = true;
    LoadingHelper::LoadScene(mHuoDongBase->Scene);
}

void HuoDongOpenWnd::BeginDownload(const ChapterBase& chapter) {
    // While a download is running, further taps bring neither a second offer nor the notice.
    if (Network().IsRunning()) return;
    if (!Network().OfferDownload(chapter.CacheScene, {})) MessageWnd::Notify(Localize("暂未开放此更新，敬请期待！"));
}

void HuoDongTipWnd::OnCreate() {
    mLabelTitle = Find<ui::Label>("AnchorCenter/SpriteTitle/Label");
    mLabelContent = Find<ui::Label>("AnchorCenter/LabelContent");
    for (size_t i = 0; i < mItemControl.size(); ++i) {
        mItemControl[i] = Find(fmt::format("AnchorCenter/GameObjectItem/ItemControl{}", i));
    }
    On("OnClickButtonConfirm", Window<HuoDongTipWnd>::Close);
    On("OnClickButtonClose", Window<HuoDongTipWnd>::Close);
}

void HuoDongTipWnd::OnFirstFrame() {
    using enum RewardPart::EKind;
    mHuoDongBase = HuoDongBaseManager::Instance().GetItem(SceneHelper::EnterHuoDongId);
    // Event 1 stands in when the stored ID has no row.
    if (!mHuoDongBase) mHuoDongBase = HuoDongBaseManager::Instance().GetItem(1);
    if (!mHuoDongBase) return;
    const HuoDongBase* event = mHuoDongBase;
    mLabelTitle->SetLocalized(event->Name);
    mLabelContent->SetLocalized(event->Desc);

    const ChapterChestBase* chest = ChapterChestBaseManager::Instance().GetItem(event->FinishChest);
    const RewardBase* reward = chest ? RewardBaseManager::Instance().GetItem(chest->Reward) : nullptr;
    const auto parts = PartsInOrder(reward, {Gold, Diamonds, Item, UnlimitedHearts});
    // The shorter list sets the limit. Gold, diamonds and two items make four parts for three
    // cells, so the second item is not shown; with fewer parts the remaining cells stay as the
    // layout has them.
    for (size_t i = 0; i < std::min(parts.size(), mItemControl.size()); ++i) {
        mItemControl[i]->SetActive(true);
        parts[i].ShowIn(*mItemControl[i], true);
    }
}

void ExitHuoDongWnd::OnCreate() {
    On("OnClickButtonConfirm", LeaveEventLevel);
    On("OnClickButtonCancel", Window<ExitHuoDongWnd>::Close);
}

}  // namespace brisolet
