#include <algorithm>

#include "data/consts.h"
#include "data/player_data_manager.h"

namespace brisolet {
namespace {

Ticks CountDownTo(Ticks& end) {
    if (end == 0) return 0;
    if (const Ticks now = Now(); end > now) return end - now;
    end = 0;
    Player().Save();
    return 0;
}

}  // namespace

void PlayerDataManager::DecHeart() {
    auto& user = UserAttrib();
    if (user.HeartTime == 0) user.HeartTime = Now();
    if (user.Heart > 0) --user.Heart;
}

void PlayerDataManager::AddHeartForce(int count) {
    auto& user = UserAttrib();
    user.Heart = static_cast<int>(std::min<int64_t>(int64_t{user.Heart} + count, kMaxHearts));
    if (user.Heart == kMaxHearts) user.HeartTime = 0;
}

Ticks PlayerDataManager::HeartRefillPeriod() {
    return UserAttrib().VipTime > 0 ? Consts::RESTORE_HEART_TICKS / 2 : Consts::RESTORE_HEART_TICKS;
}

bool PlayerDataManager::UpdateHeartTime() {
    auto& user = UserAttrib();
    const Ticks period = HeartRefillPeriod();
    bool refilled = false;
    // HeartTime moves by whole periods, so the part already waited counts towards the next heart.
    while (user.HeartTime > 0 && user.HeartTime < Now() - period) {
        user.HeartTime += period;
        AddHeartForce(1);
        refilled = true;
    }
    if (refilled) Save();
    return refilled;
}

void PlayerDataManager::AddWuDiTime(int minutes) {
    Ticks& end = UserAttrib().WuDiTime;
    // An end that has passed but was not yet cleared counts as none: time bought or won then, for example
    // through an order delivered on the title screen, must not run out in the past.
    end = std::max(end, Now()) + minutes * kTicksPerMinute;
}

Ticks PlayerDataManager::UpdateWuDiTime() {
    return CountDownTo(UserAttrib().WuDiTime);
}

Ticks PlayerDataManager::UpdateVipTime() {
    return CountDownTo(UserAttrib().VipTime);
}

}  // namespace brisolet
