#pragma once

#include "engine/core/date_time.h"

namespace brisolet {

struct LiBaoPayBase;

/// Which gift packs the map offers by itself. Asking is what moves an offer on when its time is up.
class GiftPackOffers {
public:
    /// `LiBaoPayBase::Group`
    enum EGroup : int { NEW_PLAYER = 1, WEEKDAY, WEEKEND };

    /// A different one each week, until one of them is bought; then null.
    static const LiBaoPayBase* NewPlayerPack();
    static Ticks NewPlayerPackEnd();

    /// The weekday's or the weekend's pack; null when it is bought. Changing from one kind to the other saves.
    static const LiBaoPayBase* HolidayPack();
    /// The midnight at which the days of the pack's kind are over.
    static DateTime HolidayPackEnd(const LiBaoPayBase& pack);
};

}  // namespace brisolet
