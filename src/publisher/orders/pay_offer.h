#pragma once

#include <optional>
#include <string>

#include "data/tables/reward_rows.h"

namespace brisolet {

/// What a pay id sells and for how much, whichever of the three pay tables it comes from.
struct PayOffer {
    enum class EKind { DiamondPack, GiftPack, WeeklyCard };

    /// Nothing when its row is missing, or a gift pack's reward.
    static std::optional<PayOffer> Find(int payId);

    /// The goods and the price as the player reads them.
    std::string GoodsText() const;
    std::string PriceText() const;
    /// The price in hundredths of a yuan, as the game SDK takes it.
    std::string FenText() const;

    int PayId = 0;
    EKind Kind{};
    std::string Name;  ///< for the SDK and the reports; but for a diamond pack's, also a key
    std::string RMB;
    std::string RMBios;
    RewardBase Goods{};  ///< empty for the weekly card
    int CardDays = 0;
};

}  // namespace brisolet
