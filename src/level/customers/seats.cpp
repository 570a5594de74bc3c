/*
 * Decides when customers come in, which seat they take and when that seat is free again.
 * SpawnCustomerCheck picks the moment, and SendCustomer marks the seat, starts the walk and fills
 * the bubble, which ActiveAliasBox opens on arrival. AliasBoxReset frees the seat. Customers go in
 * by their order in mCustomerList, and mCustomerSpawnIdx is the index of the next one.
 */
#include "level/game_level.h"
#include "level/windows/fight_main_wnd.h"
#include "ui/text/localization.h"

namespace brisolet {
namespace {

/// A timed level lets nobody in with less than this left.
constexpr int kClosingTime = 4500;

void ShowCustomersToCome(FightMainWnd& hud, int count) {
    if (count > 0) return hud.UpdateTimerLabel(std::to_string(count));
    hud.CloseView();
    hud.UpdateTimerLabel(Localize("没顾客了"));
}

}  // namespace

void GameLevel::SpawnCustomerCheck() {
    const float now = LevelTime();
    if (mDead || now < static_cast<float>(mFirstSpawn)) return;
    if (IsTimed()) {
        if (GetLeaveTimeCount() < kClosingTime) return Window<FightMainWnd>::IfOpen(&FightMainWnd::CloseView);
        // Arrivals follow a fixed timetable: with a spawn time of 5000, the customer with index 2
        // is due 10000 after the first. If no seat is free the index stays, so the next check
        // tries again.
        const auto due = static_cast<float>(mCustomerSpawnIdx * mSpawnTime);
        if (now - mSpawnTimeLast - static_cast<float>(mFirstSpawn) >= due) SpawnCustomerOnce(false);
    } else if (now - mSpawnTimeLast >= static_cast<float>(mSpawnTime)) {
        for (int seat = 0; seat < kSeats; ++seat) {
            if (now < mCustomerPosLeaveTimeList[seat] || !SpawnCustomerPos(seat)) continue;
            // Set only when somebody was sent, so a full house does not restart the gap. Returning
            // here admits one customer per gap.
            mSpawnTimeLast = now;
            return;
        }
    }
}

void GameLevel::UpdateCostomer() {
    // Customers from mCustomerSpawnIdx on have not been sent in yet.
    for (int i = 0; i < mCustomerSpawnIdx; ++i) mCustomerList[i].OnUpdate();
}

// In the list 0 marks a free seat; the result is -1 when all are taken.
int GameLevel::SpawnCustomerGetFreePos() const {
    const auto free = std::ranges::find(mCustomerPosUseStateList, 0);
    return free != mCustomerPosUseStateList.end() ? static_cast<int>(free - mCustomerPosUseStateList.begin()) : -1;
}

bool GameLevel::SpawnCustomerOnce(bool immediatly) {
    const int seat = SpawnCustomerGetFreePos();
    return seat >= 0 && SendCustomer(seat, immediatly);
}

bool GameLevel::SpawnCustomerPos(int freePos) {
    return mCustomerPosUseStateList[freePos] == 0 && SendCustomer(freePos, false);
}

// The callers have made sure that the seat is free. False means that no customers are left.
bool GameLevel::SendCustomer(int seat, bool immediatly) {
    if (mCustomerSpawnIdx >= mCustomerTotalNumber) return false;
    mCustomerPosUseStateList[seat] = 1;
    Customer& customer = mCustomerList[mCustomerSpawnIdx];
    customer.MoveIn(seat, immediatly, mCustomerSpawnIdx + 1 == mCustomerTotalNumber);
    // After an immediate arrival the bubble is already open and its timer running; filling it does
    // not restart the timer.
    mAliasBoxList[seat]->ShowAliasList(customer.mNeedAliasList);
    mAliasBoxList[seat]->mLinkCustomerIdx = mCustomerSpawnIdx++;
    if (mLevel->Timer == 0) {
        // The index has already moved on: of 10 customers, sending the third shows 7.
        Window<FightMainWnd>::IfOpen(
            [this](auto& hud) { ShowCustomersToCome(hud, mCustomerTotalNumber - mCustomerSpawnIdx); });
    }
    return true;
}

void GameLevel::ActiveAliasBox(int seat) {
    mAliasBoxList[seat]->PopIn();
    // A wait time of 30000 gives 30 seconds of patience.
    mAliasBoxList[seat]->StartTimeCD(static_cast<float>(mWaitTime) / 1000);
}

void GameLevel::AliasBoxReset(int boxIdx, bool) {
    mCustomerPosUseStateList[boxIdx] = 0;
    // The seat stays closed until then in levels without a time limit; the timed branch does not
    // look at this.
    mCustomerPosLeaveTimeList[boxIdx] =
        LevelTime() + static_cast<float>(DrawInHundreds(mLevel->FirstSpawn, mSpawnTime));
    mAliasBoxList[boxIdx]->ResetShowAliasList();
    mAliasBoxList[boxIdx]->SetActive(false);
}

void GameLevel::AllCustomerLeave() {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (mCustomerPosUseStateList[seat] == 0) continue;
        // Fetched before the reset, which breaks the link. Customers still walking in are
        // included, as their seat is taken from the start.
        Customer* customer = mAliasBoxList[seat]->GetLinkCustomer();
        AliasBoxReset(seat, false);
        if (customer) customer->MoveOut();
    }
}

void GameLevel::ResetAllCustomer() {
    for (Customer& customer : mCustomerList) customer.Reset(Customer::kEitherSide);
}

bool GameLevel::OnCustomerAliasBoxTimeOut(const AliasBox& box) {
    mHaveCutomerAngry = true;
    // The result decides the customer's fate in RunPatienceDown: on false they walk out and the
    // seat is freed.
    return BreakRule(ELevelSetupLimitType::not_away_visitors, mCustomerPosList[box.mIdx]->Position());
}

}  // namespace brisolet
