#include "map/town_test.h"
#include "store/upgrade/upgrade_offer.h"

namespace brisolet {
namespace {

class Upgrades : public TownTest {
protected:
    static constexpr int kPancake = 1005;

    void OpenOffer(int gold, int diamonds) {
        BeginAfter(3);
        PlayerDataHelper::AddGold(1, gold);
        PlayerDataHelper::AddZuan(diamonds);
        Do("load 4101\n tap InGameUpgradeWnd/AnchorCenter/ItemFather/1005/ItemControl/ButtonFood");
        Tap("UpgradeWnd:OnClickButtonUpgrade");
    }
    static int Price() { return RegionUpgradeBaseManager::Instance().GetItem(kPancake, 0)->UpgradeGold; }
};

TEST_F(Upgrades, GoldBuysTheNextLevelAndItSurvivesAPowerCut) {
    EarlierRun([this] {
        OpenOffer(100, 0);
        Kill();
    });
    BeginAfter(3);
    EXPECT_EQ(Player().GetMachineUpgradeLv(kPancake), 1);
    EXPECT_EQ(PlayerDataHelper::GetGold(1), 100 - Price());
}

TEST_F(Upgrades, DiamondsMakeUpForMissingGold) {
    OpenOffer(3, 50);
    Tap("ExchangeGoldWnd:OnClickButtonUpgrade");
    EXPECT_EQ(Player().GetMachineUpgradeLv(kPancake), 1);
    EXPECT_EQ(PlayerDataHelper::GetGold(1), 3) << "less than a diamond's worth isn't taken";
    EXPECT_EQ(PlayerDataHelper::Gem, 50 - Price() / UpgradeOffer::ExchangeRate());
    EXPECT_LT(PlayerDataHelper::Gem, 50);
}

TEST_F(Upgrades, WithNeitherTheShopOpensAndNothingChanges) {
    OpenOffer(3, 0);
    Do("tap ExchangeGoldWnd:OnClickButtonUpgrade\n wait ShopWnd");
    EXPECT_EQ(Player().GetMachineUpgradeLv(kPancake), 0);
    EXPECT_EQ(PlayerDataHelper::GetGold(1), 3);
}

}  // namespace
}  // namespace brisolet
