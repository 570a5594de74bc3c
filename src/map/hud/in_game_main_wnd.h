#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "map/city/city_level.h"
#include "shell/window/window.h"
#include "ui/fwd.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/sprite.h"

namespace brisolet {

struct HuoDongBase;
struct LiBaoPayBase;
struct TaskAchievement;

/// The HUD of a map: the scroll view that moves it, a button over each of its points and chests, and round the
/// edges the ways to everything else.
class InGameMainWnd final : public BaseWindow {
public:
    /// The first achievement that waits to be claimed.
    const TaskAchievement* mFinishAchievementBase = nullptr;
    bool mDailyTaskFinish = false;

    // Refreshing, the daily task and the red dots (in_game_main_wnd.cpp)

    void OnWindowReopen() override;
    void Init();
    /// The red dots.
    void InitHight();
    void InitTaskButton();
    void InitJiangLiButton();
    void InitRankButton();

    // The map and the lollipop counter (map_buttons.cpp)

    /// The ends of the scroll range, as objects of the scene.
    void InitPos(const Object& start, const Object& end);
    void InitLevelPointPos(LevelPointInfo& point);
    void InitChestPointPos(ChapterChestInfo& chest);
    /// Over an open restaurant: that it has to be downloaded, and that it has upgrades left.
    static void ShowRestaurantSigns(const ChapterChestInfo& chest);
    /// The scene point under the middle of the scroll range.
    Vec3 GetScrollViewCenterObjPos() const;
    /// Without a time, `count` lollipops are ready.
    void UpdateCakeTimeLabel(const std::optional<std::string>& time, int count);
    void UpdateTiaoZhanTimeLabel(const std::optional<std::string>& time);
    void UpdateCakeCount();
    void UnlockCake();
    Handle<ui::Sprite> GetSpriteCakeIcon() const { return mSpriteCakeIcon; }

    // Gift packs and events (offer_buttons.cpp)

    void InitLiBaoButton();
    /// Opens the new player's pack, if it is on offer.
    void PressLiBao();
    void InitHuoDongButton();

    // Videos (video_buttons.cpp)

    void InitVideoButton();
    void UpdateVideoButton();
    void AddVideoZuan();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void FindSideWidgets();
    void BindSideButtons();
    void ShowTaskText();

    void FindMapWidgets();
    void ShowLollipopCount();
    void OnClickButtonLevel(Object& button);
    void OnClickButtonChest(Object& button);
    void OnClickButtonItem1();

    void FindOfferWidgets();
    void AddLiBaoButton(const LiBaoPayBase& pack, std::string_view background);
    void AddHuoDongButton(const HuoDongBase& event);
    /// False when the gift-pack grid holds a button without a pack, which ends the frame's update.
    bool UpdateCountdowns();
    void OnClickButtonLiBao(Object& button);
    void OnClickButtonHuoDong(Object& button);

    void FindVideoWidgets();
    Ticks VideoCooldownLeft() const;
    void UpdateVideoMarks(bool ready);
    void OnClickButtonVideo();

    Handle<Object> mHScrollView;
    Handle<Object> mScrollViewCenterObj;
    Handle<Object> mButtonLevel;
    Handle<Object> mButtonChest;

    Handle<ui::Label> mLabelCakeNum;
    Handle<Object> mSpriteItem1Lock;
    Handle<ui::Sprite> mSpriteCakeIcon;
    Handle<Object> mCakeVideo;
    /// These three are on the buttons of the lollipop machine and of the challenges.
    Handle<ui::Label> mLabelCakeTime;
    Handle<ui::Label> mLabelDian;
    std::array<Handle<ui::Label>, CityLevel::kChallengeSlots> mLabelTiaoZhanTime;

    Handle<Object> mSideButtons;
    Handle<Object> mButtonTask;
    Handle<ui::Label> mLabelTaskRemark;
    Handle<Object> mSpriteTaskStar0;
    Handle<Object> mSpriteTaskStar1;
    Handle<Object> mSpriteTaskStar2;
    Handle<ui::ProgressBar> mSliderTask;
    Handle<ui::Label> mLabelSliderTask;
    Handle<ui::Label> mLabelTaskTime;  ///< the layout's text stays
    Handle<Object> mButtonTaskGot;
    Handle<Object> mHightAchievement;
    Handle<Object> mHightJiangLi;
    Handle<Object> mHightSetting;  ///< hidden for good
    Handle<Object> mButtonJiangLi;
    Handle<Object> mButtonRank;

    Handle<Object> mButtonVideo;
    Handle<ui::Label> mLabelButtonVideo;
    Handle<ui::Label> mLabelButtonVideoReward;
    Handle<Object> mButtonVideoIcon;
    Handle<Object> mButtonDianShi;
    Handle<Object> mButtonChouJiang;
    Handle<Object> mHightDianShi;
    Handle<Object> mHightChouJiang;
    Ticks ButtonVideo_CD = 30 * kTicksPerSecond;

    Handle<ui::Grid> mGridHuoDong;
    Handle<Object> mButtonHuoDong;
    Handle<Object> mButtonExit;
    bool mHuoDongUnlock = false;
    Handle<Object> mButtonPass;
    Handle<ui::Grid> mGridLiBao;
    Handle<Object> mButtonLiBao;
    bool mLiBaoUnlock = false;
    DateTime mHolidayLiBaoEndDate;
    Handle<Object> mTextureGlobal;
};

}  // namespace brisolet
