/*
 * Gives each chest on the map its state and carries out a press on it. When the map is set up, the
 * player's saved chest level and the keys held decide whether a chest is open, can be opened or is
 * locked, and an openable one may be announced by a window. A press then shows the lock, opens the
 * chest or uses what an open chest offers. Opening records the chest level first and leaves the
 * rest to timed steps that change the view and show any reward.
 */
#include "data/network_manager.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "level/windows/huo_dong_scene_finish_wnd.h"
#include "map/city/city_level.h"
#include "map/city/map_guides.h"
#include "map/hud/in_game_main_wnd.h"
#include "map/map_rules.h"
#include "map/windows/bang_bang_tang_wnd.h"
#include "map/windows/level_wnd.h"
#include "map/windows/lock_chest_wnds.h"
#include "map/windows/new_place_wnds.h"
#include "map/windows/tiao_zhan_level_tip_wnd.h"
#include "shell/guide/level_guide_manager.h"
#include "shell/loading/loading_helper.h"
#include "shell/scene_helper.h"
#include "store/resources_wnd.h"
#include "store/reward_wnd.h"

namespace brisolet {
namespace {

using EKind = EChapterChestBaseType;
using EState = EChapterChestType;

/// From the press on a chest to its level points flying out.
constexpr float kRevealDelay = 2;

// The reward is credited and saved before any of the opening is shown, so the later steps only
// display it. Returns null when the chest's reward has no row, which callers must check.
const RewardBase* GrantReward(const ChapterChestBase& chest) {
    const RewardBase* reward = RewardBaseManager::Instance().GetItem(chest.Reward);
    Player().AddRewardBase(reward);
    Player().Save();
    return reward;
}

void ShowLock(ChapterChestInfo& chest, const ChapterChestBase& row) {
    switch (row.Type) {
        case EKind::RESTAURANT: return Window<LockChestRestWnd>::Open()->Bind(chest);
        case EKind::CHAPTEREND: return Window<LockChestEndWnd>::Open()->Bind(chest);
        default: return Window<LockChestWnd>::Open()->Bind(row);
    }
}

void LeaveForNextChapter() {
    SceneHelper::NewChapterOpen = true;
    LoadingHelper::LoadScene(EFixedSceneID::WORLD);
}

}  // namespace

void CityLevel::InitLevelSetup() {
    const int keys = ChapterKeys();
    for (const auto& chest : mChapterChestInfoList) {
        const ChapterChestBase* row = chest->Row();
        if (!row) {
            Log::Error("CityLevel: 找不到表格数据ChapterChestBase[{}]", chest->ChapterChestId);
            // Such a chest gets neither a state nor a place for its button in the HUD.
            continue;
        }
        NoteTimedChest(*chest, *row);
        // A chest that asks for no keys and no earlier level is opened on first sight. The level
        // is read again below, so it is shown as open in the same pass.
        const bool isFree = row->Recommendation == 0 && row->PreLevel <= 0;
        if (isFree && Player().GetChapterChestLv(row->ID) == 0) Player().SetChapterChestLv(row->ID, 1);

        if (const int level = Player().GetChapterChestLv(row->ID); level > 0) {
            ShowOpenedChest(*chest, *row);
        } else {
            // Holding 12 keys is enough for a chest that wants 12. One that wants 0 is CANOPEN at
            // once, even while the level it waits for is unfinished; AnnounceOpenable checks that
            // level.
            const bool canOpen = keys >= row->Recommendation;
            chest->SetType(canOpen ? EState::CANOPEN : EState::NONE, true);
            if (canOpen && level == 0) AnnounceOpenable(*chest, *row);
        }
        // The HUD is used without a null check, so it must be open by now. OnLoadingFinished opens
        // it before Init.
        Window<InGameMainWnd>::Instance()->InitChestPointPos(*chest);
    }
}

void CityLevel::ShowOpenedChest(ChapterChestInfo& chest, const ChapterChestBase& row) {
    const bool isRestaurant = row.Type == EKind::RESTAURANT;
    if (isRestaurant || row.Type == EKind::TREASUREBOX) ShowChapterChestLinkLevelIcon(row.ID, false);
    const bool isAtItsBest = isRestaurant && Player().CheckRegionUpgradeFullStar(row.ReginId);
    chest.SetType(isAtItsBest ? EState::OPEN3STAR : EState::OPEN, true);
}

void CityLevel::AnnounceOpenable(ChapterChestInfo& chest, const ChapterChestBase& row) {
    constexpr float kAutoOpenDelay = 0.5f;
    // A chest that wants no keys waits for a level instead: the last of an event's.
    if (row.Recommendation == 0) {
        if (Player().CheckLevelFinished(row.PreLevel)) Window<HuoDongSceneFinishWnd>::Open()->Bind(chest);
        // Returning here keeps the chest from being recorded as newly openable, so the map is not
        // centred on it.
        return;
    }
    if (row.Type == EKind::RESTAURANT) Window<NewRegionOpenWnd>::Open()->Bind(chest);
    if (row.Type == EKind::CHAPTEREND) Window<NewChapterOpenWnd>::Open()->Bind(chest);
    // Goes by way of PressChest, which looks at the state again: if the player has opened a
    // restaurant within the half second, it is not opened or paid twice.
    if (chest.AutoOpen) After(kAutoOpenDelay, [this, id = row.ID] { PressChest(id); });
    // With several openable chests the last in the list is kept, and CenterOnArrival centres on
    // that one.
    mNewUnLockChapterChestInfo = chest;
}

void CityLevel::PressChest(int chestId) {
    ChapterChestInfo* chest = GetChapterChestInfo(chestId);
    const ChapterChestBase* row = chest ? chest->Row() : nullptr;
    if (!row) return;
    // A chest whose opening still plays has the type OPEN but the view OPENING. It fits none of
    // the branches, so the press does nothing.
    if (chest->mType == EState::NONE) {
        ShowLock(*chest, *row);
    } else if (chest->mType == EState::CANOPEN) {
        OpenChest(*chest, *row);
    } else if (chest->IsShownOpen() || (row->Type == EKind::TIAOZHAN && chest->mType == EState::OPEN3STAR)) {
        // A challenge that may be tried is shown as such at once; the others wait for their opening to end.
        PressOpenChest(*chest, *row);
    }
}

void CityLevel::OpenChest(ChapterChestInfo& chest, const ChapterChestBase& row) {
    // Relies on the order of the enum: kinds that come after TIAOZHAN are not opened by a press.
    if (row.Type > EKind::TIAOZHAN) return;
    // Any level above 0 makes InitLevelSetup show the chest as open the next time the map is set
    // up.
    Player().SetChapterChestLv(row.ID, 1);
    if (row.Type == EKind::TIAOZHAN) return OpenChallenge(chest);

    // The type changes at once, ahead of the view, so that a second press cannot start the opening
    // again.
    chest.SetType(EState::OPEN, false);
    chest.InitViewType(EState::OPENING);
    switch (row.Type) {
        case EKind::RESTAURANT: return OpenRestaurant(chest, row);
        case EKind::TREASUREBOX: return OpenTreasureBox(chest);
        case EKind::CAKEMACHINE: return StartLollipopMachine(chest);
        case EKind::CHAPTEREND: return OpenChapterEnd(row);
        default: return;
    }
}

void CityLevel::OpenRestaurant(ChapterChestInfo& chest, const ChapterChestBase& row) {
    constexpr float kRewardDelay = 3;
    constexpr float kOpeningTime = 3.5f;
    // The reward is paid now, and the steps below only show it: the level icons after 2 seconds,
    // the new totals with a guide or reward window after 3, and the open view with its signs after
    // 3.5.
    const RewardBase* reward = GrantReward(row);
    After(kRevealDelay, [this, id = row.ID] { ShowChapterChestLinkLevelIcon(id, true); });
    After(kRewardDelay, [reward] {
        Window<ResourcesWnd>::IfOpen([](auto& bar) { bar.UpdateAll(true); });
        auto& guides = LevelGuideManager::Instance();
        // The first time, the guide takes the place of the reward window; the reward itself has
        // been paid either way.
        if (!guides.GuideFinished(EMapGuide::NEW_RESTAURANT)) {
            guides.StartOnce(EMapGuide::NEW_RESTAURANT);
        } else if (reward) {
            Window<RewardWnd>::Open()->BindRewardBase(*reward);
        }
    });
    // The chest is held by reference, so it has to outlive the opening.
    After(kOpeningTime, [&chest] {
        chest.InitViewType(EState::OPEN);
        InGameMainWnd::ShowRestaurantSigns(chest);
    });
}

void CityLevel::OpenTreasureBox(ChapterChestInfo& chest) {
    constexpr float kOpeningTime = 3;
    // What comes out of a box is its level icons; no reward is granted here.
    After(kRevealDelay, [this, id = chest.ChapterChestId] { ShowChapterChestLinkLevelIcon(id, true); });
    After(kOpeningTime, [&chest] { chest.InitViewType(EState::OPEN); });
}

void CityLevel::OpenChapterEnd(const ChapterChestBase& row) {
    constexpr float kOpeningTime = 4;
    // The capture is evaluated when the timer is set, so GrantReward runs at once and not after
    // the four seconds.
    After(kOpeningTime, [this, reward = GrantReward(row)] {
        Window<ResourcesWnd>::IfOpen([](auto& bar) { bar.UpdateAll(true); });
        if (!reward) return LeaveForNextChapter();
        const auto popup = Window<RewardWnd>::Open();
        popup->BindRewardBase(*reward);
        // With a reward the map is left only when the popup is confirmed; without one it is left
        // straight away.
        popup->ConfirmHandler = {this, LeaveForNextChapter};
    });
}

void CityLevel::PressOpenChest(ChapterChestInfo& chest, const ChapterChestBase& row) {
    // OPEN3STAR has a second meaning here. On a restaurant it marks full stars, but on a lollipop
    // machine or a challenge it means ready to use.
    const bool isReady = chest.mType == EState::OPEN3STAR;
    if (row.Type == EKind::RESTAURANT) {
        EnterRestaurant(row.ReginId);
    } else if (row.Type == EKind::CAKEMACHINE) {
        if (isReady) return OfferLollipops(chest);
        Window<BangBangTangWnd>::Open();
    } else if (row.Type == EKind::TIAOZHAN) {
        if (!isReady) {
            Window<TiaoZhanLevelTipWnd>::Open();
        } else if (!row.UnlockLevel.empty()) {
            LevelWnd::Offer(row.UnlockLevel.front(), row.ID);
        }
    }
}

void CityLevel::EnterRestaurant(int regionId) {
    const RegionBase* region = RegionBaseManager::Instance().GetItem(regionId);
    // The press ends with the download. Nothing enters the restaurant afterwards, so the player
    // has to press again.
    if (region && !Network().IsCachedAssets(region->CacheScene)) return BeginDownload(*region);
    LoadUpgradeScene(regionId);
}

}  // namespace brisolet
