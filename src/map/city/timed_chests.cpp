/*
 * Runs the chests that become ready again after a wait: the lollipop machine and the challenges.
 * `NoteTimedChest` keeps hold of them, and `OnUpdate` then switches each open one between waiting
 * and ready and writes the countdown to the HUD. The waits are measured from two times in the
 * player's data, `CakeTime` and `TiaoZhanTime`. A time of 0 means not started yet, and the updates
 * leave such chests alone. Collecting lollipops sets `CakeTime` to now and so starts the next
 * wait.
 */
#include "data/consts.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "map/city/city_level.h"
#include "map/city/map_guides.h"
#include "map/hud/in_game_main_wnd.h"
#include "map/map_rules.h"
#include "shell/dialogs/message_wnd.h"
#include "shell/guide/level_guide_manager.h"
#include "shell/reports.h"
#include "shell/ui_helper.h"
#include "ui/sound.h"
#include "ui/text/localization.h"

namespace brisolet {
namespace {

using EState = EChapterChestType;

/// Shows the chest as waiting or as ready; true when that is a change.
bool ShowReadiness(ChapterChestInfo& chest, bool ready) {
    const EState state = ready ? EState::OPEN3STAR : EState::OPEN;
    // A chest that already shows the state is left alone, so `SetType` isn't called again at every
    // update and the caller can react to the moment of change.
    if (chest.mType == state) return false;
    chest.SetType(state, true);
    return true;
}

std::optional<std::string> WaitText(Ticks left) {
    return left > 0 ? std::optional(ClockText(left)) : std::nullopt;
}

std::string LollipopName() {
    const auto* machine =
        ItemUpgradeBaseManager::Instance().GetItem(Consts::ITEM_Cake_ID, Player().UserAttrib().CakeLevel);
    return machine ? Localize(machine->Name) : "";
}

}  // namespace

void CityLevel::NoteTimedChest(ChapterChestInfo& chest, const ChapterChestBase& row) {
    if (row.Type == EChapterChestBaseType::CAKEMACHINE) mCakeMachineChapterChestInfo = chest;
    // The challenges fill the slots in turn. Once all are taken, a further one replaces the chest
    // in the last slot.
    if (row.Type == EChapterChestBaseType::TIAOZHAN) FreeSlot(mTiaoZhanChapterChestInfo) = chest;
}

void CityLevel::StartLollipopMachine(ChapterChestInfo& machine) {
    constexpr float kOpeningTime = 4;
    // The first batch is ready at once.
    if (Ticks& started = Player().UserAttrib().CakeTime; started == 0) started = Now() - Consts::RESTORE_CAKE_TICKS;
    Window<InGameMainWnd>::IfOpen(&InGameMainWnd::UnlockCake);
    LevelGuideManager::Instance().StartOnce(EMapGuide::LOLLIPOP_MACHINE);
    // The action holds the machine by reference, which relies on `After` dropping it when the map
    // is left.
    After(kOpeningTime, [&machine] { machine.InitViewType(EState::OPEN); });
}

void CityLevel::OpenChallenge(ChapterChestInfo& chest) {
    chest.SetType(EState::OPEN3STAR, true);
    // The first try needs no wait: the time is set back by one full wait, once, and saved.
    if (Ticks& lastTry = Player().UserAttrib().TiaoZhanTime; lastTry == 0) {
        lastTry = Now() - Consts::RESTORE_TIAOZHAN_TICKS;
        Player().Save();
    }
    LevelGuideManager::Instance().StartOnce(EMapGuide::CHALLENGE);
}

void CityLevel::OfferLollipops(ChapterChestInfo& machine) {
    const int capacity = Lollipops::Capacity();
    // With a capacity of 10 and batches of 5, a player with 10 gets only the message, one with 8
    // is asked whether to take just 2, and one with 5 gets the whole batch at once.
    const int room = capacity - Lollipops::Count();
    if (room <= 0) {
        MessageWnd::Notify(Localize("最多能存储{0}个{1}哦！请先使用掉一些吧！", capacity, LollipopName()));
    } else if (room < Lollipops::Batch()) {
        const auto question =
            Localize("最多能存储{0}个{1}哦！立刻收集只能收集{2}个哦！立刻收集吗？", capacity, LollipopName(), room);
        MessageWnd::Notify(question, EMessageStyle::OK_CANCEL)->ConfirmHandler = {
            this, [this, &machine, room] { CollectLollipops(machine, room); }};
    } else {
        CollectLollipops(machine, Lollipops::Batch());
        Report("gameplay", "lolipop_get", {{"lolipop_count", Lollipops::Count()}});
    }
}

void CityLevel::CollectLollipops(ChapterChestInfo& machine, int count) {
    constexpr float kFromScale = 0.2f;
    constexpr float kUntilFirstArrives = 1;
    Player().BackPack().AddItemOverlap(Consts::ITEM_Cake_ID, count);
    // The wait starts anew even when only a part of the batch had room. The rest is lost, which is
    // why `OfferLollipops` asks first.
    Player().UserAttrib().CakeTime = Now();
    Player().Save();
    machine.SetType(EState::OPEN, true);

    Object& icon = Window<InGameMainWnd>::Instance()->GetSpriteCakeIcon()->GetObject();
    FlyIcons(icon, *icon.Parent(), machine.GetObject(), count, kFromScale, 0);
    ui::PlaySound("Map/Collect");
    // The backpack already holds the lollipops, but the HUD's number waits for the first icon to
    // arrive. The window may be closed by then, hence `IfOpen`.
    After(kUntilFirstArrives, [] { Window<InGameMainWnd>::IfOpen(&InGameMainWnd::UpdateCakeCount); });
}

void CityLevel::OnUpdate() {
    // Both updates write to the window's labels through `Instance()`, so they need it to exist.
    if (!Window<InGameMainWnd>::Exist()) return;
    UpdateLollipopMachine();
    UpdateChallenges();
}

void CityLevel::UpdateLollipopMachine() const {
    ChapterChestInfo* machine = mCakeMachineChapterChestInfo.Get();
    if (!machine || !machine->IsShownOpen() || Player().UserAttrib().CakeTime <= 0) return;
    const Ticks left = Lollipops::TimeLeft();
    const bool ready = left <= 0;
    const bool changed = ShowReadiness(*machine, ready);
    // Scrolls there only at the change to ready and only if a whole batch fits: with a capacity of
    // 10 and batches of 5, at 5 lollipops but not at 6.
    if (changed && ready && Lollipops::Count() + Lollipops::Batch() <= Lollipops::Capacity()) CenterOn(machine);
    Window<InGameMainWnd>::Instance()->UpdateCakeTimeLabel(WaitText(left), Lollipops::Batch());
}

void CityLevel::UpdateChallenges() const {
    if (Player().UserAttrib().TiaoZhanTime <= 0) return;
    const Ticks left = ChallengeTimeLeft();
    bool anyOpen = false;
    // All challenges share one time, so they become ready together and one label serves them all.
    // It is left untouched while none is open.
    for (const auto& chest : mTiaoZhanChapterChestInfo) {
        if (!chest || !chest->IsShownOpen()) continue;
        anyOpen = true;
        ShowReadiness(*chest, left <= 0);
    }
    if (anyOpen) Window<InGameMainWnd>::Instance()->UpdateTiaoZhanTimeLabel(WaitText(left));
}

}  // namespace brisolet
