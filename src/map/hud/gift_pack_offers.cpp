/*
 * Chooses the gift packs to offer from indices, a start time and a group kept in the player's
 * data. Both choosing methods write to that data, so they aren't mere queries. The new player's
 * packs take turns by elapsed time, the holiday packs by whether the online date falls on a
 * weekend.
 */
#include "map/hud/gift_pack_offers.h"

#include "data/consts.h"
#include "data/network_manager.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "shell/ui_helper.h"

namespace brisolet {
namespace {

using Packs = std::vector<const LiBaoPayBase*>;

constexpr int kSaturday = 6;
// The day after Sunday, counted on from 7, so that subtracting today's weekday gives the days
// left: 8 - 6 = 2 on a Saturday.
constexpr int kNextMonday = 8;

/// Monday is 1 and Sunday 7. The calendar begins on a Monday.
int WeekdayOf(DateTime date) {
    return static_cast<int>(date.ToTicks() / kTicksPerDay % 7) + 1;
}

bool IsBought(const LiBaoPayBase* pack) {
    return std::ranges::count(Player().UserAttrib().LiBaoGot, pack->ID) > 0;
}

const LiBaoPayBase* PackAt(const Packs& packs, int index) {
    return index >= 0 && index < std::ssize(packs) ? packs[index] : nullptr;
}

/// The first pack after that index that isn't bought, going round; -1 when all are.
int NextUnbought(const Packs& packs, int after) {
    // Remembers the first unbought pack in case none follows. With packs 0 and 2 unbought, 0 leads
    // to 2, and 2 leads round to 0.
    int first = -1;
    for (int i = 0; i < std::ssize(packs); ++i) {
        if (IsBought(packs[i])) continue;
        if (i > after) return i;
        if (first < 0) first = i;
    }
    return first;
}

/// None while the online date is unknown.
std::optional<int> GroupOfToday() {
    if (!Network().mIsOnlineDateTimeInit) return std::nullopt;
    return WeekdayOf(Network().mOnlineDateTimeNow) >= kSaturday ? GiftPackOffers::WEEKEND : GiftPackOffers::WEEKDAY;
}

}  // namespace

const LiBaoPayBase* GiftPackOffers::NewPlayerPack() {
    auto& user = Player().UserAttrib();
    const Packs packs = UIHelper::FindLiBaoByGroup(NEW_PLAYER);
    if (user.NewPlayerLiBaoTime == 0 || Now() >= NewPlayerPackEnd()) {
        // The very first offer is the pack at index 1; index 0 has its turn after the last one.
        // However long the player was away, the offer moves on by just one and its time starts
        // now.
        user.NewPlayerLiBaoIdx = user.NewPlayerLiBaoTime == 0 ? 1 : user.NewPlayerLiBaoIdx + 1;
        user.NewPlayerLiBaoTime = Now();
    }
    // Also catches a stored index that is too high for the present list. With an empty list,
    // `PackAt` answers null for 0.
    if (user.NewPlayerLiBaoIdx >= std::ssize(packs)) user.NewPlayerLiBaoIdx = 0;
    Log::Info("listNewPlayerLiBao.Count={} PlayerDataManager.Instance.UserAttrib.NewPlayerLiBaoIdx={}", packs.size(),
              user.NewPlayerLiBaoIdx);
    return std::ranges::any_of(packs, IsBought) ? nullptr : PackAt(packs, user.NewPlayerLiBaoIdx);
}

Ticks GiftPackOffers::NewPlayerPackEnd() {
    return Player().UserAttrib().NewPlayerLiBaoTime + Consts::NEW_PLAYER_LIBAO_TICKS;
}

const LiBaoPayBase* GiftPackOffers::HolidayPack() {
    auto& user = Player().UserAttrib();
    const auto today = GroupOfToday();
    // Group 0 means that nothing was offered yet. Without an online date the weekday's packs come
    // first, and a later call can still switch.
    if (user.HolidayLiBaoGroup == 0) {
        user.HolidayLiBaoGroup = today.value_or(WEEKDAY);
        user.HolidayLiBaoIdx = user.HolidayLiBaoIdx2 = 0;
    }
    const bool switches = today && user.HolidayLiBaoGroup != *today;
    if (switches) user.HolidayLiBaoGroup = *today;

    const Packs packs = UIHelper::FindLiBaoByGroup(user.HolidayLiBaoGroup);
    // A reference, so the new index below lands in the player's data. Each kind has its own index
    // and goes on from where it stopped.
    int& index = user.HolidayLiBaoGroup == WEEKDAY ? user.HolidayLiBaoIdx : user.HolidayLiBaoIdx2;
    if (switches) {
        // Becomes -1 when all are bought, which `PackAt` turns into null. The next switch to this
        // kind then searches from the start.
        index = NextUnbought(packs, index);
        Player().Save();
    }
    const LiBaoPayBase* pack = PackAt(packs, index);
    return pack && !IsBought(pack) ? pack : nullptr;
}

DateTime GiftPackOffers::HolidayPackEnd(const LiBaoPayBase& pack) {
    const DateTime now = DateTime::Now();
    const int today = WeekdayOf(now);
    // On a Wednesday a weekday pack gets 6 - 3 = 3 more days, up to the start of Saturday. On a
    // Sunday a weekend pack gets 8 - 7 = 1.
    const int lastsUntil = pack.Group == WEEKDAY ? kSaturday : pack.Group == WEEKEND ? kNextMonday : today;
    return UIHelper::GetTodayZeroTime(now.AddDays(lastsUntil - today));
}

}  // namespace brisolet
