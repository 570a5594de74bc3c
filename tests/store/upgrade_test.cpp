/*
 * Plays the buying of a machine upgrade through the real game's windows, then checks its level,
 * gold and diamonds. Three tests share one path to the offer and differ only in the funds given
 * first, which decide whether the upgrade is bought, paid for by exchange or ends in the shop. The
 * last test presses an exhibit in a loaded scene and checks its scale and the sound it plays.
 */
#include "engine/audio/sound.h"
#include "engine/ports/audio.h"
#include "engine/scene/scene.h"
#include "level/kitchen/food.h"
#include "map/town_test.h"
#include "store/upgrade/upgrade_offer.h"

namespace brisolet {
namespace {

class Upgrades : public TownTest {
protected:
    static constexpr int kPancake = 1005;

    // Funds are added, not set, so the exact balances expected below rely on a player who starts
    // with none. With enough gold the last tap already buys; with too little, the tests go on in
    // ExchangeGoldWnd.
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
        // Ends the child with no orderly shutdown, so the purchase must have reached the disk by
        // itself.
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
    // At a rate of 10, say, a price of 50 would take 5 diamonds and leave 45.
    EXPECT_EQ(PlayerDataHelper::Gem, 50 - Price() / UpgradeOffer::ExchangeRate());
    // Were the quotient 0, the check above would pass with nothing spent.
    EXPECT_LT(PlayerDataHelper::Gem, 50);
}

TEST_F(Upgrades, WithNeitherTheShopOpensAndNothingChanges) {
    OpenOffer(3, 0);
    Do("tap ExchangeGoldWnd:OnClickButtonUpgrade\n wait ShopWnd");
    EXPECT_EQ(Player().GetMachineUpgradeLv(kPancake), 0);
    EXPECT_EQ(PlayerDataHelper::GetGold(1), 3);
}

TEST_F(Upgrades, AnExhibitSwellsAndSoundsUnderTheFingerAsItsMachineDoes) {
    struct Recorder final : Audio {
        std::vector<std::string> Played;
        VoiceId Play(const std::shared_ptr<const Sound>& sound, const Playback&) override {
            Played.push_back(sound->Name());
            return 1;
        }
        void SetVolume(VoiceId, float) override {}
        void Stop(VoiceId) override {}
        bool IsPlaying(VoiceId) const override { return false; }
    };
    auto& speaker = Port<Audio>::Provide<Recorder>();
    BeginAfter(3);
    Do("load 4101\n run 1");
    const auto* exhibit = Scene::Find("SJJM/strawberry");
    ASSERT_TRUE(exhibit);
    const int machineId = exhibit->Get<FoodInfo>()->FoodId;
    const std::string expected = "AudioClip/" + RegionMachineBaseManager::Instance().GetItem(machineId)->AudioPress;
    // An empty AudioPress would leave only the folder prefix, and the test would then prove
    // nothing about the machine's clip.
    ASSERT_NE(expected, "AudioClip/");
    const auto rect = Do("get /SJJM/strawberry")["rect"];
    // Drops what loading the level played, so that the exact comparison below sees the press
    // alone.
    speaker.Played.clear();
    const Vec3 resting = exhibit->LocalScale();
    Do(fmt::format("down {} {}\n run 0.1", rect[0].get<int>() + 75, rect[1].get<int>() + 75));
    EXPECT_GT(exhibit->LocalScale().x, resting.x);
    EXPECT_EQ(speaker.Played, std::vector{expected});
    Do("up\n run 0.5");
    EXPECT_EQ(exhibit->LocalScale(), resting);
}

}  // namespace
}  // namespace brisolet
