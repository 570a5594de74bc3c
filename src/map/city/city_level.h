#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/callback.h"
#include "map/city/chapter_chest_info.h"
#include "map/city/level_point_info.h"
#include "shell/loading/base_level.h"

namespace brisolet {

struct ChapterChestBase;
struct LevelSetup;
struct RegionBase;

/// The driver of a chapter's or an event's map. The scene takes no touches: `InGameMainWnd` lays a button over
/// every point and chest, and the scene follows that window's scroll view.
class CityLevel final : public BaseLevel {
public:
    static constexpr size_t kChallengeSlots = 3;

    using StartEventHandler = Callback;

    static inline Handle<CityLevel> Instance;
    /// Runs once, when the next map has loaded.
    static inline StartEventHandler StartHandler;

    /// The events that were running when the map loaded.
    std::vector<int> listHuoDongNow;
    /// The point that is the bonus level on this visit, or 0.
    int mLevelPlusLevelId = 0;
    Handle<ChapterChestInfo> mCakeMachineChapterChestInfo;

    // Loading, scrolling and downloads (city_level.cpp)

    void OnLoadingFinished() override;
    void OnAwake() override;

    /// Both are null when the map has no such thing.
    LevelPointInfo* GetLevelPointInfo(int levelId) const;
    ChapterChestInfo* GetChapterChestInfo(int chapterChestId) const;

    /// Moves the map so that its middle lies on that scene point.
    void SetSceneParentPos(Vec3 middle);
    /// Scrolls to the first point that still holds a key, and offers to play it.
    void ScrollToHaveCard();
    void ScrollToAdditionLevel() const;
    /// Offers to download the restaurant's scenes.
    void BeginDownload(const RegionBase& region);

    // What follows a level or a login (arrival.cpp)

    void OnStart() override;

    // Chests (chests.cpp) and those among them that run on a timer (timed_chests.cpp)

    void PressChest(int chestId);
    void OnUpdate() override;

private:
    // city_level.cpp
    void Init();
    void IndexLevelPoints();
    void IndexChests();
    void StartMusic() const;
    /// Only the HUD and the resource bar are open.
    static bool IsUndisturbed();
    /// In real time. Leaving the map drops it.
    void After(float seconds, std::function<void()> action);
    /// The same, unless another window is in the way by then.
    void WhenUndisturbedAfter(float seconds, std::function<void()> action);
    /// Scrolls to a point or a chest; false when it is missing or has no button.
    static bool CenterOn(const auto* marker) {
        if (!marker || !marker->mUiCenter) return false;
        marker->mUiCenter->OnCenter();
        return true;
    }
    /// Copies of an icon of the UI fly to it from a place in the scene, one after the other.
    static void FlyIcons(Object& icon, Object& parent, const Object& source, int count, float fromScale, float delay);

    // arrival.cpp
    void ShowOffers() const;
    void InitOnCenterAndOpenWnd();
    /// True when the player comes back to a level point with winnings.
    bool CenterOnArrival();
    void FlyWinnings(const Object& source, bool withDiamonds);
    void ScheduleFollowUp(bool won);
    void ScheduleFollowUpOfWin();
    void PointOutChest(int chestId);
    void OfferNextLevel() const;

    // level_points.cpp
    void CheckPassLevel();
    /// Answers the keys won at a point whose first sub-level is passed.
    int CountSubLevels(const LevelSetup& point);
    void ChooseBonusLevel(const std::vector<int>& completedPoints);
    void UpdateChapterAchievement() const;
    void ShowChapterChestLinkLevelIcon(int chapterChestId, bool anim);
    void ShowLevelPoint(LevelPointInfo& point, const LevelSetup& row);

    // chests.cpp
    void InitLevelSetup();
    void ShowOpenedChest(ChapterChestInfo& chest, const ChapterChestBase& row);
    void AnnounceOpenable(ChapterChestInfo& chest, const ChapterChestBase& row);
    void OpenChest(ChapterChestInfo& chest, const ChapterChestBase& row);
    void OpenRestaurant(ChapterChestInfo& chest, const ChapterChestBase& row);
    void OpenTreasureBox(ChapterChestInfo& chest);
    void OpenChapterEnd(const ChapterChestBase& row);
    void PressOpenChest(ChapterChestInfo& chest, const ChapterChestBase& row);
    void EnterRestaurant(int regionId);

    // timed_chests.cpp
    void NoteTimedChest(ChapterChestInfo& chest, const ChapterChestBase& row);
    void StartLollipopMachine(ChapterChestInfo& machine);
    void OpenChallenge(ChapterChestInfo& chest);
    void OfferLollipops(ChapterChestInfo& machine);
    void CollectLollipops(ChapterChestInfo& machine, int count);
    void UpdateLollipopMachine() const;
    void UpdateChallenges() const;

    Handle<Object> mSceneParent;
    Handle<Object> mScrollUIStart;
    Handle<Object> mScrollUIEnd;
    Vec3 mSceneParentCenterOffset{0};
    /// Both in the order of the scene.
    std::vector<Handle<LevelPointInfo>> mLevelPointInfoList;
    std::vector<Handle<ChapterChestInfo>> mChapterChestInfoList;
    /// The first shown point that still holds a key, and the point to play next; 0 for none.
    int mHaveCardLevelId = 0;
    int mNextLevelId = 0;
    std::array<Handle<ChapterChestInfo>, kChallengeSlots> mTiaoZhanChapterChestInfo;
    /// How many of the chapter's first, second and third sub-levels are passed.
    std::array<int, 3> mPassSubLevel{};
    /// The last chest that this visit found ready to be opened.
    Handle<ChapterChestInfo> mNewUnLockChapterChestInfo;
};

/// The first empty slot, or the last one when all are taken.
template <class T, size_t Count>
Handle<T>& FreeSlot(std::array<Handle<T>, Count>& slots) {
    return *std::find_if(slots.begin(), slots.end() - 1, [](const Handle<T>& slot) { return !slot; });
}

}  // namespace brisolet
