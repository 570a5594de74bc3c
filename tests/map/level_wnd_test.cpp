/*
 * Plays the level window the way a player meets it, from a tap on a map point to the fight or the
 * refusal that follows. The tests set the player up with BeginAfter, which starts the game, then
 * change hearts, stock or tutorials, and mostly open the window through OpenPoint. OpenPoint loads
 * the map again, so a changed record has to be in place before it. Scripts given to Do press the
 * buttons and wait for windows, and the player's record is then compared with what the press
 * should have cost.
 */
#include "map/windows/level_wnd.h"

#include "map/town_test.h"

namespace brisolet {
namespace {

class LevelStart : public TownTest {
protected:
    void OpenPoint(int levelId) {
        LoadMap();
        Tap(Point(levelId));
        Do("wait LevelWnd\n run 0.5");
    }
    // The grid names its entries by item id, so a booster is addressed by its id and not by its
    // place in the row.
    static std::string Booster(int id) {
        return fmt::format("LevelWnd/AnchorCenter/LabelItem/Sprite/Grid/{}/ToggleItem", id);
    }
    static int Hearts() { return Player().UserAttrib().Heart; }
};

// Hint 7 is left unseen so that it appears after the defeat and can be read here. The clock then
// moves 1500 and 300 seconds, 1800 together: after the first step the heart is still missing,
// after the second the count is back from 4 to 5.
TEST_F(LevelStart, ALostLevelCostsAHeartForHalfAnHourAndAWonOneNone) {
    BeginAfter(2, {7});
    OpenPoint(10030);
    Do(R"(tap LevelWnd:OnClickButtonStart
          wait UseItemWnd 300
          tap UseItemWnd:OnClickButtonCancel
          tap FightFailWnd:OnClickButtonClose)");
    ReadGuide(7, 1);
    EXPECT_EQ(Hearts(), 4);
    Do("clock 1500\n run 1");
    EXPECT_EQ(Hearts(), 4);
    Do("clock 300\n run 1");
    EXPECT_EQ(Hearts(), 5);

    OpenPoint(10030);
    Do("tap LevelWnd:OnClickButtonStart\n wait FightMainWnd\n play\n expect won true\n wait FightFinishWnd");
    EXPECT_EQ(Hearts(), 5);
}

// The first gesture taps twice with one finger, the second puts fingers 0 and 1 down before either
// is lifted. Hearts are set to 3 before each, so 2 afterwards means that one was taken; a second
// charge would leave 1.
TEST_F(LevelStart, TwoQuickTapsOrTwoFingersTakeOneHeartAndLoadOneLevel) {
    BeginAfter(2);
    for (const char* touches : {"down {0}\n up\n down {0}\n up", "down {0} 0\n down {0} 1\n up 0\n up 1"}) {
        Player().UserAttrib().Heart = 3;
        OpenPoint(10030);
        const auto rect = Do("get LevelWnd/AnchorCenter/ButtonStart")["rect"];
        // The gesture is picked at run time, hence fmt::runtime. Its {0} occurs twice and takes
        // the same "x y" both times, a spot 50 right of and 40 below the button's corner.
        Do(fmt::format(fmt::runtime(touches), fmt::format("{} {}", rect[0].get<int>() + 50, rect[1].get<int>() + 40)));
        Do("wait FightMainWnd\n run 1");
        EXPECT_EQ(Hearts(), 2);
        EXPECT_EQ(Logged("refused to load"), 0);
    }
}

// Three cases in one game: a point with no level left, a player without hearts, and one whose
// hearts are not charged for a while.
TEST_F(LevelStart, WithoutHeartsOrALevelLeftNothingStarts) {
    BeginAfter(2);
    LoadMap();
    LevelWnd::Offer(10020);
    Do("run 1");
    // The message calls the handler directly, so the handler itself has to refuse. The scene stays
    // 3000 and the hearts stay 5.
    Window<LevelWnd>::Instance()->GetObject().SendMessage("OnClickButtonStart");
    EXPECT_EQ(Do("run 1\n state")["scene"], 3000);
    EXPECT_EQ(Hearts(), 5);

    Player().UserAttrib().Heart = 0;
    // Hearts come back with time, so the count starts from now; an older time could already have
    // earned one.
    Player().UserAttrib().HeartTime = Now();
    OpenPoint(10030);
    Do("tap LevelWnd:OnClickButtonStart\n wait BuyHeartWnd");

    Player().AddWuDiTime(10);
    const int before = Hearts();
    OpenPoint(10030);
    Do("tap LevelWnd:OnClickButtonStart\n wait FightMainWnd");
    EXPECT_EQ(Hearts(), before);
}

// Level 10070 is passed but its point is not complete, so the slider stands at 0.5 and the fight
// loads 10071, the next level of the same point. MapPoint still names the point, 10070.
TEST_F(LevelStart, OnlyABoosterThatIsUnlockedAndInStockGoesAlong) {
    BeginAfter(6);
    PassLevel(10070);
    auto& backpack = Player().BackPack();
    // Empties the stock of this booster, so that a tap on it leads to the shop instead of choosing
    // it.
    backpack.RemoveItemWaitBase(EItemId::MONEYDOUBLE, 99);
    const int stock = backpack.FindItemCountWaitBase(EItemId::NOOVERCOOK);
    OpenPoint(10070);
    EXPECT_EQ(Do("get LevelWnd/AnchorCenter/SubLevel/SliderLevel")["value"], 0.5);

    Tap(Booster(EItemId::QUICKCOOK));
    EXPECT_EQ(TextOf("MessageWnd/AnchorCenter/LabelContent"), "Win level 10 to unlock this");
    Tap("MessageWnd:OnClickButtonConfirm");
    Tap(Booster(EItemId::MONEYDOUBLE));
    Tap("ShopWnd:OnClickButtonClose");
    Tap(Booster(EItemId::NOOVERCOOK));
    Do("run 0.5\n check\n tap LevelWnd:OnClickButtonStart\n wait FightMainWnd");
    EXPECT_EQ(Do("state")["scene"], 10071);
    // The one true entry is the booster that was tapped with stock at hand. The locked one and the
    // one out of stock stay false, although both were tapped too.
    EXPECT_EQ(SceneHelper::ItemUse, (std::array{true, false, false}));
    EXPECT_EQ(backpack.FindItemCountWaitBase(EItemId::NOOVERCOOK), stock - 1);
    EXPECT_EQ(Player().UserAttrib().MapPoint, 10070);
}

// Presses Close and Start in turn until the tutorial shows its pointer, and expects the window to
// survive each press. Tapping the pointer then starts the fight and records tutorial 1 as
// finished.
TEST_F(LevelStart, TheTutorialHoldsOffPressesWhileItWaitsToPointAtStart) {
    BeginAfter(1);
    // This has to follow BeginAfter, which switches the tutorials off.
    MainScript::Guide = true;
    LoadMap();
    LevelWnd::Offer(10020);
    Do("wait GuideWnd");
    // The tutorial's window exists before its pointer does, so the loop waits for a child named
    // Control and not for the window.
    const auto pointsAtStart = [this] { return std::ranges::count(Do("get GuideWnd")["children"], "Control") > 0; };
    int presses = 0;
    for (; !pointsAtStart(); ++presses) {
        const auto rect =
            Do(fmt::format("get LevelWnd/AnchorCenter/{}", presses % 2 ? "ButtonStart" : "ButtonClose"))["rect"];
        const int x = rect[0].get<int>() + rect[2].get<int>() / 2, y = rect[1].get<int>() + rect[3].get<int>() / 2;
        Do(fmt::format("down {} {}\n up", x, y));
        // The assertion leaves the test at the first press that closes the window or opens a
        // second one, which also keeps the loop from pressing on without it.
        ASSERT_EQ(std::ranges::count(Do("state")["windows"], "LevelWnd"), 1) << "press " << presses;
    }
    EXPECT_GT(presses, 5) << "the step waits a while before it shows";
    EXPECT_EQ(Do("state")["scene"], 3000);
    Tap("GuideWnd/Control");
    Do("wait FightMainWnd");
    EXPECT_TRUE(FindById(Player().Guides().List, 1));
}

TEST_F(LevelStart, ATipOverTheWindowCoversNothingThatItIsNotAbout) {
    BeginAfter(9);
    PassLevel(10100);
    Do("language German");
    for (const int booster : {EItemId::NOOVERCOOK, EItemId::MONEYDOUBLE, EItemId::QUICKCOOK}) {
        // With three of each in stock, a tap chooses the booster instead of opening the shop.
        Player().BackPack().AddItemOverlap(booster, 3);
    }
    OpenPoint(10100);
    for (const int booster : {EItemId::NOOVERCOOK, EItemId::MONEYDOUBLE, EItemId::QUICKCOOK}) {
        // The first tap turns the booster on and the layout is checked with its tip showing; the
        // second turns it off before the next one's turn.
        Tap(Booster(booster));
        Do("run 0.5\n check");
        Tap(Booster(booster));
    }

    // The first upgrade's tutorial: its bubble keeps off the boosters, and in the upgrade scene Skip keeps clear of
    // the prices.
    Window<LevelWnd>::Close();
    // Tutorial 1 points at the start button, so it is marked as done to let the upgrade's tutorial
    // come up.
    Player().RequestGuideFinish(1);
    MainScript::Guide = true;
    OpenPoint(10100);
    Do("wait GuideWnd/Control\n run 1\n check\n tap GuideWnd/Control\n wait InGameUpgradeWnd\n wait GuideWnd/Control\n "
       "run 1\n check");
}

TEST_F(LevelStart, TheWindowComesBackAfterAVisitToTheUpgrades) {
    BeginAfter(9);
    PassLevel(10100);
    OpenPoint(10100);
    // Loading the map is enough to bring the window back: no point is tapped after it, yet the
    // title must read as before the visit.
    Do("run 1\n tap LevelWnd:OnClickButtonUpgrade\n wait InGameUpgradeWnd\n load 3000");
    EXPECT_EQ(TextOf("LevelWnd/AnchorCenter/SpriteTitle/Label"), "Level 10");
}

}  // namespace
}  // namespace brisolet
