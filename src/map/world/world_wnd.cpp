/*
 * Lays a scrollable row of chapter buttons over the world map. WorldLevel calls InitPos, then
 * InitChapterPointPos for each marker, then MoveScrollView. Scene positions are turned into UI
 * positions to place the buttons, and on each late frame the scroll position is turned back into a
 * scene position to move the map. A click loads the chapter, offers its download or tells the
 * player what is still missing.
 */
#include "map/world/world_wnd.h"

#include "data/consts.h"
#include "data/network_manager.h"
#include "data/tables.h"
#include "engine/core/strings.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/box_collider.h"
#include "map/scroll_strip.h"
#include "map/world/world_level.h"
#include "shell/dialogs/message_wnd.h"
#include "shell/loading/loading_helper.h"
#include "shell/scene_helper.h"
#include "shell/widgets/ui_center.h"
#include "store/tasks/achievement_progress.h"
#include "ui/controls/button.h"
#include "ui/label.h"
#include "ui/layout/scroll_view.h"
#include "ui/objects.h"

namespace brisolet {
namespace {

// In the UI camera's units, of which the screen is two high.
constexpr Vec3 kLockBelowName{0, -0.5f, 0};
constexpr Vec3 kDownloadBelowName{0, -0.3f, 0};
// The trophies share this one height, whatever the height of their chapters; only x comes from the
// button.
constexpr float kTrophyHeight = 0.8f;

Vec3 InUi(const Object& sceneObject) {
    return Camera::SceneToUi(sceneObject.Position());
}

void OnClickButtonExit() {
    // Without a last chapter to go back to, the button does nothing.
    if (SceneHelper::mChapterBase) LoadingHelper::LoadScene(SceneHelper::mChapterBase->LevelId);
}

}  // namespace

void WorldWnd::OnCreate() {
    mHScrollView = Find<ui::ScrollView>("HScrollView");
    mScrollViewCenterObj = Find("HScrollView/CenterPos");
    mItemControl = Find("HScrollView/CenterPos/Level/ItemControl");
    mEffect = Find("AnchorCenter/Win_Loop_UI");
    mLabelSoon = Find("HScrollView/LabelSoon");
    // This is the template for the chapter buttons. It stays hidden, and each copy is switched on
    // by itself.
    mItemControl->SetActive(false);
    mEffect->SetActive(false);
    On("OnClickButtonLevel", &WorldWnd::OnClickButtonLevel);
    On("OnClickButtonExit", OnClickButtonExit);
}

void WorldWnd::OnWindowReopen() {
    BaseWindow::OnWindowReopen();
    Init();
}

void WorldWnd::Init() {
    SceneHelper::InitLastChapterBase();
    // Reading the flag also clears it, so a new chapter sets off the effect once and not at every
    // reopening.
    if (std::exchange(SceneHelper::NewChapterOpen, false)) mEffect->SetActive(true);
}

void WorldWnd::InitPos(const Object& start, const Object& end, const Object& soonLabel) {
    SpanScrollView(mHScrollView->GetObject(), start, end);
    mLabelSoon->SetPosition(InUi(soonLabel));
}

void WorldWnd::InitChapterPointPos(WorldChapterInfo& marker) {
    const ChapterBase* chapter = ChapterBaseManager::Instance().GetItem(marker.ChapterId);
    if (!chapter) return Log::Warning("WorldWnd: chapter {} has no row", marker.ChapterId);
    Object& item = ui::AddChild(*mItemControl->Parent(), *mItemControl);
    item.SetActive(true);
    // OnClickButtonLevel reads the chapter id back from this name.
    item.SetName(std::to_string(chapter->ID));
    item.SetPosition(InUi(marker.GetObject()));
    const Vec3 area = Handle(marker.Get<BoxCollider>())->Size;
    // The click area is the marker's collider, scaled from scene units to pixels and made flat.
    At<BoxCollider>(item, "ButtonLevel")->Size = {Vec2(area) * kPixelsPerSceneUnit, 0};
    // MoveScrollView reaches the button through the marker, so this must be set before the marker
    // can serve as the last open one.
    marker.mUiCenter = At<UICenter>(item, "ButtonLevel");
    At<ui::Button>(item, "ButtonLevel")->DipAlong(marker.GetObject());

    const bool isOpen = SceneHelper::IsChapterOpen(*chapter);
    const auto place = [&](std::string_view path, Vec3 position, bool shown) {
        At(item, path)->SetPosition(position);
        At(item, path)->SetActive(shown);
    };
    const Vec3 namePlace = InUi(*At(marker.GetObject(), "LabelAnchor"));
    place("LabelName", namePlace, true);
    // The lock and the download label never show together: the lock needs a closed chapter, the
    // label an open one whose scene isn't cached.
    place("ButtonLevel/SpriteLock", namePlace + kLockBelowName, !isOpen);
    place("ButtonLevel/LabelDownload", namePlace + kDownloadBelowName,
          isOpen && !Network().IsCachedAssets(chapter->CacheScene));
    place("Star3Level", {item.Position().x, kTrophyHeight, 0}, isOpen);
    At<ui::Label>(item, "LabelName")->SetLocalized(chapter->Name);
    if (isOpen) Update3StarLevel(*chapter, *At(item, "Star3Level"));
    // Each open chapter replaces the one before: if chapters 2 and 3 are open and come in that
    // order, 3 remains. A chapter without a predecessor doesn't count, so with only the first one
    // open this stays empty.
    if (isOpen && chapter->Pre > 0) mLastWorldChapterInfo = marker;
}

void WorldWnd::Update3StarLevel(const ChapterBase& chapter, Object& trophy) {
    // A chapter without such an achievement has its trophy hidden again, though it was shown just
    // before this call.
    const auto progress = AchievementProgress::Of(chapter.AchievementId);
    progress ? progress->ShowOn(trophy) : trophy.SetActive(false);
}

void WorldWnd::MoveScrollView() {
    mHScrollView->SpringTo({-400, 0}, 8);
    // When no later chapter is open, only the spring above applies.
    if (mLastWorldChapterInfo) mLastWorldChapterInfo->mUiCenter->OnCenter();
}

Vec3 WorldWnd::GetScrollViewCenterObjPos() const {
    // Falls back to the scene's origin while the centre object isn't there.
    return mScrollViewCenterObj ? Camera::UiToScene(mScrollViewCenterObj->Position()) : Vec3(0);
}

void WorldWnd::OnLateFrame() {
    if (WorldLevel::Instance) WorldLevel::Instance->SetSceneParentPos(GetScrollViewCenterObjPos());
}

void WorldWnd::OnClickButtonLevel(Object& button) {
    const auto& chapters = ChapterBaseManager::Instance();
    const ChapterBase* chapter = chapters.GetItem(ParseNumber(button.Parent()->Name()).value_or(0));
    if (!chapter) return;
    // A chapter without a predecessor is never held back here, and CheatMode lets the player past
    // the lock of the others. They may still have to download the scene.
    if (chapter->Pre > 0 && !SceneHelper::IsChapterOpen(*chapter) && !Consts::CheatMode) {
        const ChapterBase* before = chapters.GetItem(chapter->Pre);
        // If the predecessor has no row, the notice appears with an empty name.
        MessageWnd::Notify(Localize("收集齐{0}所有钥匙后解锁", before ? Localize(before->Name) : ""));
    } else if (Network().IsCachedAssets(chapter->CacheScene)) {
        LoadingHelper::LoadScene(chapter->LevelId);
    } else {
        BeginDownload(*chapter, button);
    }
}

// Whatever can't be offered for download gets the notice, as on the chapter map.
void WorldWnd::BeginDownload(const ChapterBase& chapter, const Object& button) {
    auto& network = Network();
    // While the network is busy the click is dropped without a notice.
    if (network.IsRunning()) return;
    const auto notice = At(button, "LabelDownload");
    if (network.IsCachedAssets(chapter.CacheScene)) return notice->SetActive(false);
    const Callback hideNotice{notice, [notice] { notice->SetActive(false); }};
    // The download is offered only if the server has the scene. A no from either call leads to the
    // same notice.
    if (!network.IsServerHaveAssets(chapter.CacheScene) || !network.OfferDownload(chapter.CacheScene, hideNotice)) {
        MessageWnd::Notify(Localize("暂未开放此更新，敬请期待！"));
    }
}

}  // namespace brisolet
