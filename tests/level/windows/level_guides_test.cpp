/*
 * Follows the tutorials of the levels by touch and checks when they start, what they make the
 * player do and that they leave the level in order. Enter and Prepare are given the guides that a
 * test is about, and the state of the running guide is read from the LevelGuideManager singleton.
 * FollowToTheEnd plays a whole guide, while the tests about timing tap the ring one step at a
 * time.
 */
#include "engine/core/time.h"
#include "level/windows/in_level_test.h"
#include "shell/guide/level_guide_manager.h"

namespace brisolet {
namespace {

class LevelGuide : public InLevelTest {
protected:
    static LevelGuideManager& Guides() { return LevelGuideManager::Instance(); }

    void TapRing() { Do("tap LevelGuideWnd:OnClickButtonCenter"); }
    /// As a newcomer does: reads each tip, and taps what it points at until it goes.
    void FollowToTheEnd() {
        // The limit turns a guide that never ends into a failure which names the step. ASSERT_LT
        // leaves this helper but not the test that called it, so the checks after the call still
        // run. CurrentGuide is read only while a guide is running.
        for (int taps = 0; Guides().IsGuideRunning(); ++taps) {
            ASSERT_LT(taps, 60) << "stuck at step " << Guides().CurrentGuide()->Step;
            Do("run 0.8\n check");
            Do(Shown("LevelGuideWnd/ButtonClose") ? "tap LevelGuideWnd:OnClickButtonClose"
                                                  : "tap LevelGuideWnd:OnClickButtonCenter");
        }
    }
};

class LevelGuideIn : public LevelGuide, public testing::WithParamInterface<const char*> {};

TEST_P(LevelGuideIn, EachLevelsTutorialPlaysThroughByTouchesAndOnlyOnce) {
    Set("device.language", GetParam());
    // Each row names a level, the guide it has to start and the dishes served by the end. Level
    // 10010 runs guide 1 and ends with 3 dishes; with a 0, the guide must end without a single
    // one.
    const struct {
        int level, guide, dishes;
    } cases[] = {{10010, 1, 3},    {10020, 2, 3}, {10030, 41, 0}, {10040, 42, 0},   {10050, 3, 1},
                 {10060, 43, 0},   {10070, 4, 1}, {10080, 44, 0}, {10090, 45, 0},   {10110, 1021, 0},
                 {10140, 1022, 0}, {10180, 5, 1}, {10190, 27, 0}, {10310, 1031, 0}, {10340, 1032, 0}};
    for (const auto& [level, guide, dishes] : cases) {
        SCOPED_TRACE(level);
        Enter(level, {guide});
        ASSERT_TRUE(Guides().IsGuideRunning());
        FollowToTheEnd();
        EXPECT_EQ(Level().mTotalDishs, dishes);
        // Whoever does just what the guide says must neither throw anything away nor burn it.
        EXPECT_FALSE(Level().mHaveUseGarbage || Level().mHaveBurntAnything);
        EXPECT_EQ(Time::Scale(), 1);
        // Load, unlike Enter, names no guides here: the level is simply started again, and what
        // has been finished must stay finished.
        Load(level);
        EXPECT_FALSE(Guides().IsGuideRunning());
    }
}

// The 15 levels are played once in each language, 45 guides in all.
INSTANTIATE_TEST_SUITE_P(Language, LevelGuideIn, testing::Values("German", "French", "Japanese"));

TEST_F(LevelGuide, AMachineInTheRingSwellsUnderTheFingerAsInPlay) {
    Enter(10010, {1});
    // Past the tips that only talk, to the first that points at a machine: the batter.
    Do("tap LevelGuideWnd:OnClickButtonClose");
    for (int taps = 0; Guides().CurrentGuide()->MahineId != 1005; ++taps) {
        ASSERT_LT(taps, 5);
        TapRing();
    }
    Do("run 1");
    const Machine& batter = *Level().GetMachineCopy(1005, 0);
    const auto ring = Do("get LevelGuideWnd/Arrow/ButtonCenter")["rect"];
    // A copy, taken before the press, because the object's own scale changes under the finger.
    const Vec3 resting = batter.GetObject().LocalScale();
    // The first two numbers of the rectangle are a corner, and 75 more on both axes puts the
    // finger inside the ring. With the corner at 400, 300 it presses at 475, 375, and stays down
    // until the "up" below.
    Do(fmt::format("down {} {}\n run 0.1", ring[0].get<int>() + 75, ring[1].get<int>() + 75));
    EXPECT_GT(batter.GetObject().LocalScale().x, resting.x);
    Do("up\n run 0.5");
    EXPECT_EQ(batter.GetObject().LocalScale(), resting);
}

TEST_F(LevelGuide, BurntFoodWaitsForADoubleTapTheFirstTwoTimes) {
    Enter(kCounted, {8, 35});
    const Machine& pan = *Level().GetMachineCopy(1001, 0);
    for (const int guide : {8, 35}) {
        Do("tap machine 1005 0\n wait LevelGuideWnd\n run 0.5\n check");
        EXPECT_EQ(Guides().CurrentGuide()->ID, guide);
        TapRing();
        // Half a second between two taps is too long for a double tap. The third follows the
        // second at once, and these two make the pair that ends the guide.
        Do("run 0.5");
        TapRing();
        EXPECT_TRUE(Guides().IsGuideRunning()) << "too slow";
        TapRing();
        EXPECT_FALSE(Guides().IsGuideRunning());
        EXPECT_TRUE(pan.IsFree());
        EXPECT_FALSE(pan.mDoublePress);
    }
    // Both guides have been used up, so burnt food brings none the third time.
    Do("tap machine 1005 0\n fails wait LevelGuideWnd 15");
}

TEST_F(LevelGuide, NeverMakesThePlayerBreakTheRuleAgainstWaste) {
    Enter(kNoWaste, {8});
    Do("tap machine 1005 0\n fails wait LevelGuideWnd 15");
    // The food did burn, so the occasion for guide 8 was there and it was held back because of the
    // level's rule.
    EXPECT_TRUE(Level().mHaveBurntAnything);
}

TEST_F(LevelGuide, TheRingUsesTheItemThatItShows) {
    Prepare(kWithFreeze, {26, 27});
    Player().UserAttrib().CakeTime = Now();
    Load(kWithFreeze);
    const int freezes = Owned(EItemId::SUGER);
    const int lollipops = Owned(EItemId::BANGBANGTANG);
    Do("wait LevelGuideWnd");
    FollowToTheEnd();
    EXPECT_EQ(Owned(EItemId::SUGER), freezes - 1);

    // The freeze lasts ten seconds, so after 16 the bars have been falling again. While they are
    // nearly full a lollipop isn't used up, and the guide would have nothing to show.
    Do("run 16");
    Guides().StartOnce(27);
    FollowToTheEnd();
    EXPECT_EQ(Owned(EItemId::BANGBANGTANG), lollipops - 1);
}

TEST_F(LevelGuide, ExplainsTheFirstRescuesAndWhatGoldIsFor) {
    // Both guides are open in both rounds, so it is the kind of level that has to choose: 20 for
    // the timed one, 21 for the counted one.
    for (const auto& [level, guide] : {std::pair{kTimed, 20}, {kCounted, 21}}) {
        Enter(level, {20, 21});
        Do("wait UseItemWnd 300");
        EXPECT_EQ(Guides().CurrentGuide()->ID, guide);
        FollowToTheEnd();
        Do("tap UseItemWnd:OnClickButtonConfirm");
    }
    Enter(10020, {34});
    Do("play\n wait LevelGuideWnd 3");
    FollowToTheEnd();
    EXPECT_TRUE(Guides().GuideFinished(34));
}

TEST_F(LevelGuide, OneCutShortByASceneChangeBlocksNothingAndStartsAgain) {
    Enter(10010, {1});
    // Leaves the level in the middle of guide 1. It must not go on in the other level, nor count
    // as finished, or the second Load of 10010 wouldn't start it.
    Load(kCounted);
    EXPECT_FALSE(Guides().IsGuideRunning());
    Load(10010);
    EXPECT_TRUE(Guides().IsGuideRunning());
}

}  // namespace
}  // namespace brisolet
