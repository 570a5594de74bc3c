/*
 * Decides what the player meets on arriving at the map: guides, offers, the place the map is
 * centred on, winnings flying to the resource bar and at most one follow-up. The reasons for the
 * arrival lie in shared fields of SceneHelper, and many are cleared as they are read so that a
 * later arrival does not repeat them. OnStart leads to the centring, whose result tells the
 * scheduling whether there is a win to follow up. ShowOffers runs separately, at the end of Init.
 */
#include "data/consts.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "map/city/city_level.h"
#include "map/city/map_guides.h"
#include "map/hud/in_game_main_wnd.h"
#include "map/windows/level_wnd.h"
#include "shell/guide/guide_manager.h"
#include "shell/guide/level_guide_manager.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"
#include "shell/ui_helper.h"
#include "store/daily/daily_wnd.h"
#include "store/events/event_map_wnds.h"
#include "store/resources_wnd.h"
#include "store/shop/li_bao_wnd.h"
#include "store/tasks/achievement_wnd.h"
#include "store/tasks/task_got_wnd.h"
#include "store/video/chou_jiang_wnd.h"
#include "store/video/free_li_bao_wnd.h"
#include "ui/sound.h"

namespace brisolet {
namespace {

/// Long enough for the map to have scrolled to where the player is.
constexpr float kFollowUpDelay = 2.5f;
constexpr int kFreeGiftPack = 41;

void WelcomeAfterLogin() {
    SceneHelper::NewLiBaoOpen = true;
    if (!Player().CheckLevelFinished(Consts::LIBAO_UNLOCK_LEVEL)) return;
    if (Window<InGameMainWnd>::Instance()) {
        // At most one of these two windows opens, and the daily one goes first.
        if (SceneHelper::CheckDailyHight()) {
            Window<DailyWnd>::Open();
        } else if (SceneHelper::CheckChouJiangHight()) {
            Window<ChouJiangWnd>::Open();
        }
    }
    SceneHelper::ViewLiBao(0);
}

const LiBaoPayBase* GiftPackUnlockedBy(int levelId) {
    for (const LiBaoPayBase& pack : LiBaoPayBaseManager::Instance().GetAllItem()) {
        // The unlock level must be exactly the level just won, so a pack is not offered again
        // after later wins. The first match in the table is taken.
        if (pack.Plantform == Consts::LIBAO_PLATFORM && pack.InShop >= 1 && pack.UnlockLevel == levelId) return &pack;
    }
    return nullptr;
}

bool IsFreeGiftPackDue() {
    // The pack stays due until VideoFreeLiBao reaches the pack's own id: at 40 it is still
    // offered, at 41 no longer.
    constexpr int kAfterLevel = 10060;
    return MainScript::PlayVideoIsReady() && Player().CheckLevelFinished(kAfterLevel) &&
           Player().UserAttrib().VideoFreeLiBao < kFreeGiftPack;
}

}  // namespace

void CityLevel::ShowOffers() const {
    // Returning before anything is read keeps NewLogin and LastWinLevel as they are, so the offers
    // are put off and not lost.
    if (LevelGuideManager::Instance().IsGuideRunning() || GuideManager::Instance().IsGuideRunning()) return;
    if (std::exchange(SceneHelper::NewLogin, false)) WelcomeAfterLogin();

    // A reference, so setting it to 0 clears the shared field. A level that matches neither case
    // keeps its value, which ScheduleFollowUpOfWin compares as well.
    int& wonLevel = SceneHelper::LastWinLevel;
    if (wonLevel < 1) return;
    if (const LiBaoPayBase* pack = GiftPackUnlockedBy(wonLevel)) {
        SceneHelper::NewLiBaoOpen = true;
        wonLevel = 0;
        Window<LiBaoWnd>::Open()->Bind(pack->ID);
    } else if (wonLevel == Consts::HUODONG_UNLOCK_LEVEL) {
        wonLevel = 0;
        if (listHuoDongNow.empty()) return;
        UIHelper::OpenHuoDongWnd(HuoDongBaseManager::Instance().GetItem(listHuoDongNow.front()));
    }
}

void CityLevel::OnStart() {
    // The flag is used up even when WuDiTime then keeps the guide from starting.
    if (std::exchange(SceneHelper::failToCity, false) && Player().UserAttrib().WuDiTime == 0) {
        LevelGuideManager::Instance().StartOnce(EMapGuide::HEARTS);
    }
    InitOnCenterAndOpenWnd();
}

void CityLevel::InitOnCenterAndOpenWnd() {
    // An event's map stays where it begins, and has no winnings to show.
    const bool isChapterMap = SceneHelper::CurrentScene->Type == ESceneType::MAIN;
    // On an event's map the short circuit skips CenterOnArrival, which leaves the winnings and the
    // challenge's chest id untouched. The follow-up is still scheduled there, but as if nothing
    // had been won.
    ScheduleFollowUp(isChapterMap && CenterOnArrival());
    // The exchange stands last so that the flag is cleared only once the other two conditions
    // hold.
    if (!isChapterMap && SceneHelper::EnterHuoDongId > 0 && std::exchange(SceneHelper::EnterHuoDongSceneFirst, false)) {
        WhenUndisturbedAfter(1, [] { Window<HuoDongTipWnd>::Open(); });
    }
}

bool CityLevel::CenterOnArrival() {
    // The first place that applies wins: the challenge just played, a chest that has just become
    // openable, the level point, then the first point in the list that can be centred on. Only a
    // level point with winnings returns true, so a challenge does not lead on to the next level.
    const bool hasWinnings = SceneHelper::WinLevelGold > 0;
    if (SceneHelper::TiaoZhanChestId > 0) {
        const auto* chest = GetChapterChestInfo(std::exchange(SceneHelper::TiaoZhanChestId, 0));
        CenterOn(chest);
        if (chest && hasWinnings) FlyWinnings(chest->GetObject(), false);
        return false;
    }
    if (mNewUnLockChapterChestInfo) {
        CenterOn(mNewUnLockChapterChestInfo.Get());
        return false;
    }
    // Only read here. ScheduleFollowUp runs next and needs the value to reopen that level, and it
    // does the clearing.
    const int leftAt = SceneHelper::FromLevelWndToUpgrade;
    if (const auto* point = GetLevelPointInfo(leftAt > 0 ? leftAt : Player().UserAttrib().MapPoint)) {
        CenterOn(point);
        if (hasWinnings) FlyWinnings(point->GetObject(), true);
        return hasWinnings;
    }
    for (const auto& point : mLevelPointInfoList) {
        if (CenterOn(point.Get())) break;
    }
    return false;
}

void CityLevel::FlyWinnings(const Object& source, bool withDiamonds) {
    constexpr float kDelay = 2;
    constexpr int kCoins = 5;
    constexpr float kCoinScale = 0.8f;
    constexpr float kDiamondsLag = 0.4f;
    // The source is captured by reference and must still exist two seconds later. The amounts are
    // cleared when the timer fires, whether or not the resource bar is open, and the gems are
    // cleared even if they are not to fly.
    After(kDelay, [&source, withDiamonds] {
        SceneHelper::WinLevelGold = 0;
        const int diamonds = std::exchange(SceneHelper::WinLevelGem, 0);
        Window<ResourcesWnd>::IfOpen([&](ResourcesWnd& bar) {
            Object& diamond = bar.GetSpriteGemIcon()->GetObject();
            FlyIcons(bar.GetSpriteGoldIcon()->GetObject(), *diamond.Parent(), source, kCoins, kCoinScale, 0);
            // There are five coins whatever the gold, but one icon for each diamond. Three
            // diamonds set off at 0.4, 0.5 and 0.6 seconds, the first together with the fifth
            // coin.
            if (withDiamonds) FlyIcons(diamond, *diamond.Parent(), source, diamonds, 1, kDiamondsLag);
            ui::PlaySound("Map/Collect");
        });
    });
}

void CityLevel::ScheduleFollowUp(bool won) {
    const auto reopen = [this](int levelId) {
        WhenUndisturbedAfter(kFollowUpDelay, [levelId] { LevelWnd::Offer(levelId); });
    };
    // The first reason that applies ends the method, so one arrival never schedules two windows. A
    // retry comes before a return from upgrading, then a finished daily task, an achievement and
    // last the win.
    if (std::exchange(SceneHelper::FailToRetryLevel, false)) return reopen(Player().UserAttrib().MapPoint);
    if (SceneHelper::FromLevelWndToUpgrade > 0) return reopen(std::exchange(SceneHelper::FromLevelWndToUpgrade, 0));

    const auto hud = Window<InGameMainWnd>::Instance();
    if (hud && hud->mDailyTaskFinish) return WhenUndisturbedAfter(kFollowUpDelay, [] { Window<TaskGotWnd>::Open(); });
    if (const TaskAchievement* earned = hud ? hud->mFinishAchievementBase : nullptr) {
        return WhenUndisturbedAfter(kFollowUpDelay, [earned] { Window<AchievementFinishWnd>::Open()->Bind(*earned); });
    }
    if (won) ScheduleFollowUpOfWin();
}

void CityLevel::ScheduleFollowUpOfWin() {
    constexpr float kNextLevelDelay = 3.5f;
    constexpr struct {
        int AfterLevel;
        int Chest;
    } kChestsToPointOut[] = {{10250, 1006}, {10450, 1010}};

    if (IsFreeGiftPackDue()) {
        return WhenUndisturbedAfter(kFollowUpDelay, [] { Window<FreeLiBaoWnd>::Open()->Bind(kFreeGiftPack); });
    }
    for (const auto& [afterLevel, chest] : kChestsToPointOut) {
        // After level 10250 the map shows chest 1006, and the next level is not offered on that
        // arrival.
        if (SceneHelper::LastWinLevel == afterLevel) return PointOutChest(chest);
    }
    // Plain After is used because OfferNextLevel checks for other windows itself and makes an
    // exception for the second level.
    After(kNextLevelDelay, [this] { OfferNextLevel(); });
}

void CityLevel::PointOutChest(int chestId) {
    constexpr float kLookTime = 3;
    CenterOn(GetChapterChestInfo(chestId));
    // The player's point is looked up when the time is up, so the map returns to wherever MapPoint
    // stands by then.
    After(kLookTime, [this] { CenterOn(GetLevelPointInfo(Player().UserAttrib().MapPoint)); });
}

void CityLevel::OfferNextLevel() const {
    constexpr int kSecondLevel = LevelIdOf(1, 2);
    // The new player's tutorial waits for this window, so it opens whatever else is showing.
    if (mNextLevelId == kSecondLevel) return LevelWnd::Offer(kSecondLevel);
    if (!IsUndisturbed()) return;
    LevelWnd::Offer(mNextLevelId > 0 ? mNextLevelId : mHaveCardLevelId);
}

}  // namespace brisolet
