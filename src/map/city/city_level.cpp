/*
 * Builds the map once loading has finished, and holds the lookups, scrolling and timers that its
 * other parts use. OnLoadingFinished opens the HUD and the resource bar before Init, because Init
 * hands positions to the HUD. Init then finds the scene's nodes, indexes level points and chests
 * by id, sets the chests' states and ends with the offers. The indexing has to come before
 * anything that looks up a point or a chest.
 */
#include "map/city/city_level.h"

#include "data/network_manager.h"
#include "data/tables.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/camera.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "map/hud/in_game_main_wnd.h"
#include "map/map_rules.h"
#include "map/windows/level_wnd.h"
#include "shell/dialogs/message_wnd.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"
#include "shell/ui_helper.h"
#include "store/resources_wnd.h"
#include "ui/text/localization.h"

namespace brisolet {

void CityLevel::OnAwake() {
    Instance = this;
    BaseLevel::OnAwake();
}

void CityLevel::OnLoadingFinished() {
    StartHandler.CallOnce();
    // Fetched before Init, whose last step, ShowOffers, reads this list.
    listHuoDongNow = SceneHelper::GetHuoDongListNow();
    Window<InGameMainWnd>::Open();
    Window<ResourcesWnd>::Open();
    Init();
    Window<ResourcesWnd>::IfOpen([](auto& bar) { bar.UpdateAll(true); });
    BaseLevel::OnLoadingFinished();
}

void CityLevel::Init() {
    mSceneParent = Scene::Find("Big_ChangJing");
    // An event's map keeps the keys and chests of the chapter from which it was entered.
    if (const LevelSetup& scene = *SceneHelper::CurrentScene; scene.Type == ESceneType::MAIN) {
        // If the chapter has no row, the one set before stays in use.
        if (const auto* chapter = ChapterBaseManager::Instance().GetItem(scene.Chapter))
            SceneHelper::mChapterBase = chapter;
    }
    mScrollUIStart = mSceneParent->Find("ScrollUI/ScrollUIStart");
    mScrollUIEnd = mSceneParent->Find("ScrollUI/ScrollUIEnd");
    IndexLevelPoints();
    IndexChests();
    // Markers at x = -10 and x = 30 give 10. This is a position in the scene that later serves as
    // an offset from the parent, which presumes that the parent stands at the origin at this
    // moment.
    mSceneParentCenterOffset = (mScrollUIStart->Position() + mScrollUIEnd->Position()) / 2.0f;
    Window<InGameMainWnd>::Instance()->InitPos(*mScrollUIStart, *mScrollUIEnd);
    // Before the rollover, which would hide from it that a new day wants a new bonus level.
    CheckPassLevel();
    InitLevelSetup();
    StartMusic();
    RollOverDay();
    ShowOffers();
}

void CityLevel::IndexLevelPoints() {
    for (auto* point : At(*mSceneParent, "Point_All")->GetAllInChildren<LevelPointInfo>()) {
        // The first point of a level stays and later ones are left out, so a lookup by level has
        // one answer.
        if (GetLevelPointInfo(point->LevelId)) {
            Log::Info("list[i].Level = {}", point->LevelId);
            Log::Error("CityLevel: another point has that level already, so {} is left out", point->GetObject().Path());
        } else {
            mLevelPointInfoList.push_back(point);
        }
    }
}

void CityLevel::IndexChests() {
    for (auto* chest : mSceneParent->GetAllInChildren<ChapterChestInfo>()) {
        // A repeated chest is missing from the list altogether, so InitLevelSetup does not give it
        // a state either.
        if (GetChapterChestInfo(chest->ChapterChestId)) {
            Log::Error("有相同ID {} name={}", chest->ChapterChestId, chest->GetObject().Name());
        } else {
            mChapterChestInfoList.push_back(chest);
        }
    }
}

void CityLevel::StartMusic() const {
    // A map can bring its own music as an audio source on its root; otherwise the standard track
    // plays.
    if (const auto* source = mSceneParent->Get<AudioSource>()) {
        MainScript::PlayBackgroundMusic(source->Clip());
    } else {
        MainScript::PlayBackgroundMusic("BG_1");
    }
}

LevelPointInfo* CityLevel::GetLevelPointInfo(int levelId) const {
    // Returns null for a level without a point on this map, so callers have to allow for that.
    const auto found =
        std::ranges::find(mLevelPointInfoList, levelId, [](const auto& point) { return point->LevelId; });
    return found != mLevelPointInfoList.end() ? found->Get() : nullptr;
}

ChapterChestInfo* CityLevel::GetChapterChestInfo(int chapterChestId) const {
    const auto found = std::ranges::find(mChapterChestInfoList, chapterChestId,
                                         [](const auto& chest) { return chest->ChapterChestId; });
    return found != mChapterChestInfoList.end() ? found->Get() : nullptr;
}

void CityLevel::SetSceneParentPos(Vec3 middle) {
    // Moves the parent so that the midpoint of the markers lands on the given place. With an
    // offset of 10 and a middle of 0 along x, the parent goes to -10.
    const Vec3 position = middle - mSceneParentCenterOffset;
    if (mSceneParent && mSceneParent->Position() != position) mSceneParent->SetPosition(position);
}

void CityLevel::ScrollToHaveCard() {
    constexpr float kScrollTime = 1;
    if (!CenterOn(GetLevelPointInfo(mHaveCardLevelId))) return;
    // The level id is read when the second is over, so a change in the meantime counts.
    WhenUndisturbedAfter(kScrollTime, [this] { LevelWnd::Offer(mHaveCardLevelId); });
}

void CityLevel::ScrollToAdditionLevel() const {
    CenterOn(GetLevelPointInfo(mLevelPlusLevelId));
}

void CityLevel::BeginDownload(const RegionBase& region) {
    auto& network = Network();
    // One download at a time: a press while another runs is ignored without a message.
    if (network.IsRunning()) return;
    const Callback hideSign{this, [this, chestId = region.ChapterChestId] {
                                // The chest is looked up by id when the callback runs and not kept
                                // as a pointer. It may also have no HUD button yet, hence the
                                // second check.
                                const auto* chest = GetChapterChestInfo(chestId);
                                if (chest && chest->mUiCenter)
                                    At(chest->mUiCenter->GetObject(), "LabelDownload")->SetActive(false);
                            }};
    if (network.IsCachedAssets(region.CacheScene)) {
        hideSign();
    } else if (!network.OfferDownload(region.CacheScene, hideSign)) {
        MessageWnd::Notify(Localize("暂未开放此更新，敬请期待！"));
    }
}

void CityLevel::After(float seconds, std::function<void()> action) {
    // Measured in real time, so a change in the speed of the game clock does not shift these
    // steps.
    Tween::AfterRealTime(this, seconds, std::move(action));
}

bool CityLevel::IsUndisturbed() {
    constexpr int kHudAndResourceBar = 2;
    // Only the number of windows is compared. Three means that something else is open, and one
    // means that the HUD or the bar is missing; both count as disturbed.
    return Window<>::GetWindowsSize() == kHudAndResourceBar;
}

void CityLevel::WhenUndisturbedAfter(float seconds, std::function<void()> action) {
    After(seconds, [action = std::move(action)] {
        // The check is made once, when the time is up. If another window is open then, the action
        // is dropped and not tried again later.
        if (IsUndisturbed()) action();
    });
}

void CityLevel::FlyIcons(Object& icon, Object& parent, const Object& source, int count, float fromScale, float delay) {
    constexpr int kLift = 200;
    constexpr float kFlight = 1;
    constexpr float kGap = 0.1f;
    const Vec3 from = Camera::SceneToUi(source.Position());
    // The icon is raised by 200 while the flights are created and lowered by the same amount after
    // the loop, so its own depth ends unchanged.
    icon.SetDepth(icon.Depth() + kLift);
    // Five icons without a delay set off at 0, 0.1, 0.2, 0.3 and 0.4 seconds and fly for one
    // second each. A count of 0 starts none.
    for (int i = 0; i < count; ++i) {
        UIHelper::FlyIconAnim(parent, icon, from, icon.Position(), fromScale, 1, kFlight,
                              delay + kGap * static_cast<float>(i));
    }
    icon.SetDepth(icon.Depth() - kLift);
}

}  // namespace brisolet
