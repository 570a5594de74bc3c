#pragma once

#include <optional>

namespace brisolet {

struct RegionUpgradeBase;

/// What a step costs in diamonds beside its gold: nothing, except on a few channels.
int DiamondPriceOf(const RegionUpgradeBase& step);

/// The next level of one machine, as the upgrade scene sells it.
class UpgradeOffer {
public:
    /// Gold that the player lacks, made up with diamonds. Both are rounded down to the exchange rate.
    struct Exchange {
        int GoldUsed;
        int Diamonds;
    };

    /// Nothing for a machine that is locked or at its highest level.
    static std::optional<UpgradeOffer> For(int foodId);
    /// Gold for one diamond, in the restaurant of the running scene.
    static int ExchangeRate();

    int Gold() const;
    int Diamonds() const { return DiamondPriceOf(*mStep); }
    Exchange ExchangeFor(int goldHeld) const;

    /// Raises the machine and those linked to it, saves, and shows it. The caller has charged the price.
    void Grant(int goldCounted) const;
    void ReportUpgrade(int goldSpent, int diamondsSpent) const;

private:
    explicit UpgradeOffer(const RegionUpgradeBase& step) : mStep(&step) {}

    const RegionUpgradeBase* mStep;
};

}  // namespace brisolet
