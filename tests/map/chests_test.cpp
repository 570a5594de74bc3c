/*
 * Checks the chests on the town's map: what opens them, what they pay and what they reveal, along
 * with the lollipop machine and the challenges, which have to be waited for. A test starts from a
 * number of completed points with BeginAfter, loads the map, taps chests and reads back their
 * views, labels and the player's data. Changes made to the player before LoadMap are what the map
 * starts with, and later ones are seen once some frames have run.
 */
#include "data/consts.h"
#include "map/map_rules.h"
#include "map/town_test.h"
#include "ui/text/localization.h"

namespace brisolet {
namespace {

using Chests = TownTest;
using enum EChapterChestType;

// 14400 seconds are 4 hours. The short run afterwards gives the map frames in which to notice.
constexpr const char* kFourHoursLater = "clock 14400\n run 0.1";

TEST_F(Chests, EachCanBeOpenedWithTheKeysThatLieBeforeIt) {
    BeginAfter(0);
    LoadMap();
    int pointsRevealed = 0;
    for (const ChapterChestBase& chest : ChapterChestBaseManager::Instance().GetAllItem()) {
        if (chest.ID > kEndChest) continue;
        EXPECT_TRUE(CityLevel::Instance->GetChapterChestInfo(chest.ID)) << chest.ID;
        // Walks the chests in the order of the table and counts the points revealed so far. A
        // chest that asks for more keys than that could never be opened, and neither could those
        // behind it.
        EXPECT_LE(chest.Recommendation, pointsRevealed) << chest.ID;
        if (chest.Type == EChapterChestBaseType::TIAOZHAN) continue;
        for (const int level : chest.UnlockLevel) {
            // The points have to come without gaps or repeats: the fourth one revealed must be the
            // fourth level of chapter 1.
            EXPECT_EQ(level, LevelIdOf(1, ++pointsRevealed));
            EXPECT_TRUE(CityLevel::Instance->GetLevelPointInfo(level)) << level;
        }
    }
    EXPECT_EQ(pointsRevealed, 110);
}

TEST_F(Chests, TenKeysOpenTheNextRestaurantWhichPaysOnce) {
    BeginAfter(10, {12});
    LoadMap();
    Do("tap NewRegionOpenWnd:OnClickButtonClose\n run 0.7");
    EXPECT_EQ(ChestView(kBurgerShop), OPENING);
    Tap(Chest(kBurgerShop));
    ReadGuide(12, 2);
    EXPECT_EQ(ChestView(kBurgerShop), OPEN);
    EXPECT_EQ(PointState(10110), LevelPointInfo::ELevelPointType::UNLOCK);
    EXPECT_EQ(Player().UserAttrib().Gem, 10) << "the reward is saved";
    // Opening a restaurant looks at the keys but doesn't use them up.
    EXPECT_EQ(PlayerDataHelper::GetCards(1), 10);

    // On the second visit no window about the opening may come up, and the gold must still be what
    // was paid the first time.
    LoadMap();
    EXPECT_EQ(TopWindow(), "ResourcesWnd");
    EXPECT_EQ(PlayerDataHelper::GetGold(1), 300);
}

TEST_F(Chests, ATreasureBoxLetsItsPointsOutAndTheLastChestLeadsToTheWorldMap) {
    BeginAfter(15);
    LoadMap();
    Tap(Chest(kFirstTreasureBox));
    Do("run 4.5");
    Tap(Point(10160));
    Do("wait LevelWnd");

    CompleteTownPoints(105);
    LoadMap();
    Do("tap NewChapterOpenWnd:OnClickButtonClose\n run 2");
    Tap(Chest(kEndChest));
    Do("tap RewardWnd:OnClickButtonConfirm\n wait WorldWnd");
    EXPECT_EQ(Player().UserAttrib().Gem, 50);
}

TEST_F(Chests, TheLollipopMachineFillsTheStoreEveryFourHours) {
    BeginAfter(12, {10});
    // Removes whatever the player holds, so that the counter starts from nothing.
    Player().BackPack().RemoveItemWaitBase(Consts::ITEM_Cake_ID, Lollipops::Count());
    LoadMap();
    const std::string machine = Chest(kLollipopMachine);
    const std::string counter = "InGameMainWnd/AnchorTopLeft/GameObject/ButtonItem1/Label";
    EXPECT_FALSE(IsShown(counter));
    Tap(machine);
    ReadGuide(10, 2);
    EXPECT_EQ(TextOf(machine + "/LabelDian"), "Collect 5");
    Do("run 1");
    Tap(machine);
    Do("run 1.5");
    EXPECT_EQ(TextOf(counter), "5/20");
    EXPECT_EQ(TextOf(machine + "/LabelItem"), "03:59:58");

    // 5 collected and 13 added make 18, so the next batch of 5 no longer fits into the store of 20
    // and the game asks first.
    Player().BackPack().AddItemOverlap(Consts::ITEM_Cake_ID, 13);
    // Cancelling keeps 18, and the batch stays ready. Confirming fills the store to 20 and gives
    // up the other 3. With 20 held, confirming gains nothing, so the batch stays ready once more.
    const struct {
        const char* Answer;
        int Held;
        EChapterChestType View;
    } collections[] = {{"Cancel", 18, OPEN3STAR}, {"Confirm", 20, OPEN}, {"Confirm", 20, OPEN3STAR}};
    for (const auto& [answer, held, view] : collections) {
        Do(kFourHoursLater);
        Tap(machine);
        Do(fmt::format("tap MessageWnd:OnClickButton{}\n run 1", answer));
        EXPECT_EQ(Lollipops::Count(), held);
        EXPECT_EQ(ChestView(kLollipopMachine), view);
    }

    // The VIP store holds 40 and a batch is 10, so 20 become 30. The batch left over from the last
    // case is ready at once.
    Player().UserAttrib().VipTime = Now() + kTicksPerDay;
    Tap(machine);
    Do("run 1.5");
    EXPECT_EQ(TextOf(counter), "30/40");
}

TEST_F(Chests, TheLollipopWindowSellsTheRestOfABatchAtADiamondForEachSixMinutes) {
    BeginAfter(12);
    Player().SetChapterChestLv(kLollipopMachine, 1);
    // A reference, so that assigning to it moves the start of the batch in the player's data.
    Ticks& started = Player().UserAttrib().CakeTime;
    started = Now();
    LoadMap();
    Tap("InGameMainWnd/AnchorTopLeft/GameObject/ButtonItem1");
    const std::string price = "BangBangTangWnd/AnchorCenter/ButtonConfirm/Label";
    // One diamond, and another for each full six minutes left: 4 hours give 240 / 6 + 1 = 41,
    // exactly 6 minutes give 2 and 5:59 gives 1.
    const struct {
        Ticks Left;
        int Diamonds;
    } cases[] = {
        {Consts::RESTORE_CAKE_TICKS, 41},
        {6 * kTicksPerMinute, 2},
        {5 * kTicksPerMinute + 59 * kTicksPerSecond, 1},
    };
    for (const auto& [left, diamonds] : cases) {
        // What is left once the frames below have run.
        started = Now() + left + kTicksPerSecond / 2 - Consts::RESTORE_CAKE_TICKS;
        Do("run 0.1");
        EXPECT_EQ(TextOf(price), fmt::format("{} {}", Localize("立即完成"), diamonds)) << left;
    }

    const Ticks before = started;
    Tap("BangBangTangWnd:OnClickButtonConfirm");
    EXPECT_EQ(TopWindow(), "ShopWnd") << "without diamonds";
    EXPECT_EQ(started, before);
    Do("tap ShopWnd:OnClickButtonClose\n run 1");

    PlayerDataHelper::AddZuan(10);
    Tap("BangBangTangWnd:OnClickButtonConfirm");
    // Paying moves the start back by a whole period, which makes the batch ready now. The price
    // was 1, since less than six minutes were left.
    EXPECT_EQ(started, before - Consts::RESTORE_CAKE_TICKS);
    EXPECT_EQ(PlayerDataHelper::Gem, 9);
    Do("run 0.5");
    EXPECT_EQ(TopWindow(), "ResourcesWnd");
    EXPECT_EQ(ChestView(kLollipopMachine), OPEN3STAR);
}

TEST_F(Chests, AChallengeCostsNoHeartAndAllOfThemThenWait) {
    constexpr int kSecondChallenge = 1010;
    constexpr int kThirdChallenge = 1014;
    BeginAfter(50, {16});
    Player().SetChapterChestLv(kSecondChallenge, 1);
    // No hearts, and the time for the next one starts now, so a level that cost a heart couldn't
    // be started.
    Player().UserAttrib().Heart = 0;
    Player().UserAttrib().HeartTime = Now();
    LoadMap();
    Tap(Chest(kFirstChallenge));
    ReadGuide(16, 2);
    // A challenge that may be tried answers whatever its view shows.
    CityLevel::Instance->GetChapterChestInfo(kFirstChallenge)->InitViewType(OPENING);
    Tap(Chest(kFirstChallenge));
    EXPECT_EQ(TextOf("LevelWnd/AnchorCenter/SpriteTitle/Label"), "Challenge");
    Do("run 1\n check\n tap LevelWnd:OnClickButtonStart\n wait FightMainWnd\n play\n expect won true");
    Do("tap FightFinishWnd:OnClickButtonContinue\n wait InGameMainWnd\n run 3");
    EXPECT_LT(OffCenter(Chest(kFirstChallenge)), 2);
    EXPECT_EQ(Player().UserAttrib().Heart, 0);
    // The challenge that wasn't played has to wait as well.
    EXPECT_TRUE(TextOf(Chest(kSecondChallenge) + "/LabelItem").starts_with("03:5"));
    EXPECT_FALSE(IsShown(Chest(kThirdChallenge) + "/LabelItem")) << "it is locked, and shows its keys there";

    Tap(Chest(kFirstChallenge));
    const std::string wait = "TiaoZhanLevelTipWnd/AnchorCenter/LabelTime";
    EXPECT_TRUE(TextOf(wait).starts_with("03:5"));
    // The window stays open and has to change its text by itself when the time is up. After that
    // the challenge can be started again, still without a heart.
    Do(kFourHoursLater);
    EXPECT_EQ(TextOf(wait), Localize("已完成"));
    Tap("TiaoZhanLevelTipWnd:OnClickButtonClose");
    Tap(Chest(kFirstChallenge));
    Do("tap LevelWnd:OnClickButtonStart\n wait FightMainWnd");
}

}  // namespace
}  // namespace brisolet
