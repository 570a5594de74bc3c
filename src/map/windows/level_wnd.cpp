/*
 * Presents a point of the map and starts the level that is due there. Bind stores the ids, and
 * Init looks up the point and picks the sub-level to enter. That choice is kept in
 * `mCanEnterLevelId`, from which the goals, the start button and the hard look all follow, so it
 * must be made before they are shown. Starting a level settles its cost and the boosters, saves,
 * and only then loads the scene. Reopening the window runs Init again, so what it builds must be
 * replaceable.
 */
#include "map/windows/level_wnd.h"
#include "store/shop/buy_heart_wnd.h"

#include "data/consts.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/motion/tween.h"
#include "map/city/city_level.h"
#include "map/map_rules.h"
#include "shell/loading/loading_helper.h"
#include "shell/reports.h"
#include "shell/scene_helper.h"
#include "shell/ui_helper.h"
#include "ui/controls/button.h"
#include "ui/controls/slider.h"
#include "ui/sprite.h"
#include "ui/tweens.h"

namespace brisolet {
namespace {

constexpr size_t kSubLevels = 3;

struct Goal {
    std::string Icon;
    std::string Text;
};

// A target of another kind gives no goal, and the list then holds just the limit and the timer.
std::optional<Goal> TargetOf(const LevelSetup& level) {
    const int value = level.TargetValue;
    switch (level.Target) {
        case ELevelSetupTargetType::money:
            return Goal{fmt::format("金币_{}", SceneHelper::mChapterBase->ID), Localize("{0}金币", value)};
        case ELevelSetupTargetType::dishes: return Goal{"光盘", Localize("上菜{0}份", value)};
        case ELevelSetupTargetType::likes: return Goal{"大拇指", Localize("{0}个好评", value)};
        case ELevelSetupTargetType::combo: return Goal{"连击目标", fmt::format("{}+{}", Localize("连连上菜"), value)};
    }
    return std::nullopt;
}

std::vector<Goal> GoalsOf(const LevelSetup& level) {
    // In the order of `ELevelSetupLimitType`, from 1.
    std::vector<Goal> rules{{"不可丢弃", Localize("不可丢弃")},
                            {"不可烧焦", Localize("不可烧焦")},
                            {"不可失去顾客", Localize("不失去顾客")}};
    // A challenge lists all three rules, whatever its target, limit and timer say.
    if (level.Type == ESceneType::INGAME_TZ) return rules;

    std::vector<Goal> goals;
    if (const auto target = TargetOf(level)) goals.push_back(*target);
    // A limit of 0 wraps round to a huge index and fails the test, so it adds no rule. A limit of
    // 2 picks the second one.
    if (const auto rule = static_cast<size_t>(level.Limit) - 1; rule < rules.size()) goals.push_back(rules[rule]);
    if (level.Timer > 0) goals.push_back({"时间限制", Localize("时间限制")});
    return goals;
}

/// A challenge never is, so that it can be played again.
bool CountsAsPassed(const LevelSetup& level) {
    return level.Type != ESceneType::INGAME_TZ && Player().CheckLevelFinished(level.ID);
}

void ShowSubLevel(const Object& cell, const LevelSetup& level, bool isNext) {
    const bool passed = CountsAsPassed(level);
    At(cell, "Sprite/SpriteFinish")->SetActive(passed);
    // The lock is for cells that are neither passed nor next, so one cell shows either the tick,
    // the arrow or the lock.
    At(cell, "Sprite/SpriteLock")->SetActive(!passed && !isNext);
    At(cell, "Sprite/SpriteCard")->SetActive(!passed && level.Recommendation > 0);
    At(cell, "Sprite/SpriteCanGo")->SetActive(isNext);
    if (isNext) ui::RestartTweens(*At(cell, "Sprite/SpriteCanGo/Sprite"));
}

/// The running event that levels count towards, or 0.
int EventToShow() {
    // The list of running events belongs to the city scene, so elsewhere there is no event to
    // show.
    if (!CityLevel::Instance || !Player().CheckLevelFinished(Consts::HUODONG_UNLOCK_LEVEL)) return 0;
    // The order is a ranking: when several events run, the first id found here wins, so 9 comes
    // before 8.
    for (const int id : {2, 3, 4, 5, 9, 8, 10, 11}) {
        if (std::ranges::count(CityLevel::Instance->listHuoDongNow, id) > 0) return id;
    }
    return 0;
}

void OfferHearts(int levelId) {
    Window<BuyHeartWnd>::Open()->Bind(levelId);
    Track("BuyHeart", {{"Type", 1}, {"Num", 1}, {"LevelId", levelId}});
    Report("gameplay", "energe_popup", {{"cur_energe", 0}});
}

}  // namespace

void LevelWnd::Offer(int levelId, int chestId) {
    // An id of 0 or less is passed over quietly, while a positive id without a row is logged.
    if (levelId <= 0) return;
    if (!LevelSetupManager::Instance().GetItem(levelId)) return Log::Warning("levelSetup 未找到{}", levelId);
    Window<LevelWnd>::Open()->Bind(levelId, chestId);
}

void LevelWnd::OnCreate() {
    const Handle<Object> center = Find("AnchorCenter");
    mSpriteTitle = center->Find<ui::Sprite>("SpriteTitle");
    mLabelTitle = center->Find<ui::Label>("SpriteTitle/Label");
    mSpriteHard = center->Find("SpriteTitle/SpriteHard");
    mSliderLevel = center->Find<ui::ProgressBar>("SubLevel/SliderLevel");
    mGridSubLevel = center->Find<ui::Grid>("SubLevel/GridSubLevel");
    mItemControl = mGridSubLevel->GetObject().Find("ItemControl");
    mSpriteLevelPlus = center->Find("SubLevel/SpriteLevelPlus");
    mGridTarget = center->Find<ui::Grid>("LabelTaget/Grid");
    mGridItem = center->Find<ui::Grid>("LabelItem/Sprite/Grid");
    mButtonUpgrade = center->Find("ButtonUpgrade");
    mSpriteTuiJian = mButtonUpgrade->Find("SpriteTuiJian");
    mSpriteVideo = mButtonUpgrade->Find("Video");
    mButtonStart = center->Find("ButtonStart");
    mSpriteTip = center->Find("SpriteTip");
    mItemHuoDongGrid = center->Find<ui::Grid>("ItemHuoDongGrid");
    mItemControlHuoDong = mItemHuoDongGrid->GetObject().Find("ButtonHuoDong");
    mSpriteBg = center->Find<ui::Sprite>("SpriteBg");
    On("OnClickButtonStart", &LevelWnd::OnClickButtonStart);
    On("OnClickButtonUpgrade", &LevelWnd::OnClickButtonUpgrade);
    On("OnClickButtonHuoDong", &LevelWnd::OnClickButtonHuoDong);
    On("OnClickToggleItem", &LevelWnd::OnClickToggleItem);
    On("OnClickButtonClose", [](const Message&) { Window<LevelWnd>::Close(); });
}

void LevelWnd::Bind(int levelId, int chestId) {
    mSceneLevelId = levelId;
    // Nothing is drawn yet; Init reads both ids later.
    mSceneChestId = chestId;
}

void LevelWnd::OnWindowReopen() {
    BaseWindow::OnWindowReopen();
    Init();
}

const LevelSetup* LevelWnd::LevelToEnter() const {
    return LevelSetupManager::Instance().GetItem(mCanEnterLevelId);
}

void LevelWnd::Init() {
    const LevelSetup* point = LevelSetupManager::Instance().GetItem(mSceneLevelId);
    if (!point) {
        Log::Error("LevelWnd: 找不到表格数据LevelSetup[{}]", mSceneLevelId);
        return Window<LevelWnd>::Close();
    }
    mLabelTitle->SetLocalized("第{0}关", point->Name);
    ShowUpgradeShortcut(*point);
    const bool isBonus = CityLevel::Instance && CityLevel::Instance->mLevelPlusLevelId == point->ID;
    // A bonus point with fewer than three sub-levels is shown as an ordinary one, because
    // ShowBonusLevel reads the third.
    if (isBonus && point->Sublevel.size() >= kSubLevels) {
        ShowBonusLevel(*point);
    } else {
        ShowSubLevels(*point);
    }

    // This reads what one of the two calls above has just chosen. It is null when all sub-levels
    // are passed, and the start button is then disabled.
    const LevelSetup* level = LevelToEnter();
    mButtonStart->Get<ui::Button>()->SetInteractable(level != nullptr);
    if (level) ShowTargets(*level);
    InitItem();
    ShowEvent();
    if (level && level->Hard >= 1) ShowAsHard();
}

void LevelWnd::ShowUpgradeShortcut(const LevelSetup& point) const {
    constexpr int kUnlockLevel = 10040;
    auto& player = Player();
    if (!player.CheckLevelFinished(kUnlockLevel) || point.Type == ESceneType::INGAME_HUODONG ||
        player.CheckRegionUpgradeFullStar(point.RegionId)) {
        mButtonUpgrade->SetActive(false);
        // With the upgrade button gone, the start button moves to x 0. Multiplying keeps y and z,
        // and doing it again on a reopened window changes nothing.
        return mButtonStart->SetLocalPosition(mButtonStart->LocalPosition() * Vec3(0, 1, 1));
    }
    const int advisedAt = player.ComputerRegionUpgradeTuiJian(point.RegionId);
    // The same comparison as in the upgrade scene, so the mark here agrees with the marks found
    // there.
    const bool isAdvised = player.ComputerLastLevelCount(SceneHelper::mChapterBase->ID) >= advisedAt;
    mSpriteTuiJian->SetActive(isAdvised);
    // The video sign needs the advice as well; a free upgrade alone does not show it.
    mSpriteVideo->SetActive(isAdvised && player.isHaveFreeUpgrade(point.RegionId, advisedAt));
}

void LevelWnd::ShowBonusLevel(const LevelSetup& point) {
    // The third sub-level is the one to enter, whether or not it was passed before.
    mCanEnterLevelId = point.Sublevel[kSubLevels - 1];
    mLabelTitle->SetLocalized("奖励关");
    mSpriteLevelPlus->SetActive(true);
    mGridSubLevel->SetActive(false);
    mSliderLevel->SetActive(false);
}

void LevelWnd::ShowSubLevels(const LevelSetup& point) {
    constexpr int kTrackLength = 700;
    const size_t count = point.Sublevel.size();
    const int gaps = static_cast<int>(count) - 1;
    // Stands for the last cell until an unpassed one is found, so a finished point shows a full
    // slider.
    int nextIndex = gaps;
    mCanEnterLevelId = 0;
    // Init may run again on the same window, and the old cells would otherwise stay beside the new
    // ones.
    mGridSubLevel->Clear();
    for (size_t i = 0; i < count; ++i) {
        const LevelSetup* level = LevelSetupManager::Instance().GetItem(point.Sublevel[i]);
        if (!level) continue;
        // Only the first unpassed sub-level qualifies, since the id is no longer 0 after it. If
        // the first of three is passed, the second is next and the third is locked.
        const bool isNext = mCanEnterLevelId == 0 && !CountsAsPassed(*level);
        if (isNext) {
            mCanEnterLevelId = level->ID;
            nextIndex = static_cast<int>(i);
            // A point with more than three sub-levels is titled by the one to be played, in place
            // of the name Init has set.
            if (count > kSubLevels) mLabelTitle->SetLocalized("第{0}关", level->Name);
        }
        const Object& cell = mGridSubLevel->AddRow(*mItemControl);
        ShowSubLevel(cell, *level, isNext);
        if (count == kSubLevels && i > 0) At<ui::Sprite>(cell, "Sprite/SpriteFinish")->SetSprite("底2");
    }

    // The cells are spread so that they meet the slider's steps: three leave 2 gaps of 350, five
    // leave 4 of 175. A single one has no gap, and the test avoids dividing by zero.
    mGridSubLevel->SetCellWidth(static_cast<float>(gaps > 0 ? kTrackLength / gaps : 0));
    mSliderLevel->SetActive(gaps > 0);
    // The slider reaches as far as the next cell. For the second of three, that is 1 out of 2, or
    // half.
    mSliderLevel->SetValue(nextIndex, gaps);
    // Comes last, to replace the title set before for a point with a single sub-level.
    if (count == 1) mLabelTitle->SetLocalized("挑战关");
}

void LevelWnd::ShowTargets(const LevelSetup& level) const {
    const auto cellTemplate = At(mGridTarget->GetObject(), "ItemControl");
    const auto goals = GoalsOf(level);
    mGridTarget->Clear();
    for (const auto& [icon, text] : goals) {
        const Object& cell = mGridTarget->AddRow(*cellTemplate);
        At<ui::Sprite>(cell, "Sprite/SpriteIcon")->SetSprite(icon);
        At<ui::Label>(cell, "Sprite/Label")->SetText(text);
        // A lone goal gets twice the width, as there is no second cell beside it.
        if (const auto box = At<ui::Widget>(cell, "Sprite"); goals.size() == 1) box->SetWidth(box->Width() * 2);
    }
}

void LevelWnd::ShowEvent() {
    mHuoDongViewId = EventToShow();
    const HuoDongBase* event = HuoDongBaseManager::Instance().GetItem(mHuoDongViewId);
    if (!event) return;
    const auto targets = UnclaimedTargets(*event);
    // Progress runs towards the first reward not yet taken. With targets 10, 20 and 30 and the
    // first one claimed, the goal is 20. When all are claimed, it is the event's maximum.
    const int goal = targets.empty() ? event->MaxCount : targets.front();
    const int count = Player().GetHuoDongData(event->ID).COUNT;
    Object& box = *mItemControlHuoDong;
    box.SetActive(true);
    At<ui::Sprite>(box, "Background")->SetSprite(event->Icon);
    At<ui::ProgressBar>(box, "Slider/SliderLevel")->SetValue(count, goal);
    At<ui::Label>(box, "Slider/Label")->SetText(fmt::format("{}/{}", count, goal));
    // The click handler reads the event back from here, so it opens the one that is on display.
    WindowExtensions::SetUserData(box, event);
}

void LevelWnd::OnFrame() {
    // The id is looked up each frame for the countdown, and stays 0 when ShowEvent found no
    // running event.
    if (const HuoDongBase* event = HuoDongBaseManager::Instance().GetItem(mHuoDongViewId)) {
        At<ui::Label>(*mItemControlHuoDong, "SpriteTime/Label")->SetText(CountdownText(EventTimeLeft(*event)));
    }
}

void LevelWnd::ShowAsHard() {
    constexpr Color kTitleTint = Rgb(0xff2d61);
    constexpr Color kBackgroundTint = Rgb(0xff873c);
    constexpr float kBadgeDelay = 0.2f;
    constexpr float kBadgePop = 0.3f;
    mSpriteTitle->SetColor(kTitleTint);
    mSpriteBg->SetColor(kBackgroundTint);
    // The badge waits and then grows in real time, so a paused or slowed game does not hold it up.
    // It is set to scale 0 as it appears, and overshoots a little before it settles at full size.
    Tween::AfterRealTime(this, kBadgeDelay, [badge = mSpriteHard] {
        badge->SetActive(true);
        badge->SetLocalScale(0);
        Tween::Scale(*badge, Vec3(1), kBadgePop).SetEase(EEase::OutBack).InRealTime();
    });
}

void LevelWnd::OnClickButtonStart() {
    const LevelSetup* level = LevelToEnter();
    // The loader would refuse a second scene, and the heart would be gone for nothing.
    if (!level || LoadingHelper::IsLoading()) return;
    auto& user = Player().UserAttrib();
    // A challenge costs no heart, but starts its waiting time and notes the chest it belongs to.
    if (level->Type == ESceneType::INGAME_TZ) {
        user.TiaoZhanTime = Now();
        SceneHelper::TiaoZhanChestId = mSceneChestId;
        Player().AddTaskType(ETaskType::CHALLENGES_STARTED, 1);
    } else if (user.WuDiTime == 0) {
        if (user.Heart == 0) return OfferHearts(level->ID);
        Player().DecHeart();
    }
    // Only an ordinary level moves the remembered point, and it stores the point of the map, not
    // the sub-level that is loaded.
    if (level->Type == ESceneType::INGAME) user.MapPoint = mSceneLevelId;
    UseChosenBoosters();
    // One save covers the heart, the challenge time and the boosters, and comes before the scene
    // changes.
    Player().Save();
    LoadingHelper::LoadScene(level->ID);
}

void LevelWnd::OnClickButtonUpgrade() {
    // Noted before leaving, because the scene change takes this window and its ids with it.
    SceneHelper::FromLevelWndToUpgrade = mSceneLevelId;
    LoadUpgradeScene(LevelSetupManager::Instance().GetItem(mSceneLevelId)->RegionId);
}

void LevelWnd::OnClickButtonHuoDong(Object&) {
    UIHelper::OpenHuoDongWnd(WindowExtensions::GetUserData<HuoDongBase>(*mItemControlHuoDong));
}

}  // namespace brisolet
