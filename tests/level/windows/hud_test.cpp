/*
 * Checks what the main window shows during a level: the target, the extra rule, the progress bar,
 * the praise for chains and the closing sign. Each test enters a real level first, as the window
 * exists only then. Some then set the level's values by hand and call the window directly, running
 * the short animations to a chosen moment.
 */
#include "level/windows/fight_main_wnd.h"
#include "level/windows/in_level_test.h"
#include "ui/controls/slider.h"
#include "ui/label.h"

namespace brisolet {
namespace {

class Hud : public InLevelTest {
protected:
    static FightMainWnd& Wnd() { return *Window<FightMainWnd>::Instance(); }
    static Object& Part(std::string_view path) { return *At(Wnd().GetObject(), path); }
    std::string Sprite(std::string_view path) { return Do(fmt::format("get FightMainWnd/{}", path))["sprite"]; }
};

TEST_F(Hud, TheFirstFillShowsTheTargetTheRuleAndWhatEndsTheLevel) {
    const struct {
        int level;
        const char *target, *rule, *duration;
    } cases[] = {
        {kTimed, "金币_1", nullptr, "时间限制"},
        {kNoBurning, "光盘", "不可烧焦", "人"},
        {kNoLostCustomer, "光盘", "不可失去顾客", "人"},
    };
    for (const auto& [level, target, rule, duration] : cases) {
        SCOPED_TRACE(level);
        Enter(level);
        EXPECT_EQ(Sprite("AnchorTop/*/SpriteGold/SpriteIcon"), target);
        EXPECT_EQ(Shown("FightMainWnd/AnchorTop/*/SpriteLimit"), rule != nullptr);
        // Without a rule the box is hidden and the expected name is null, which must not be
        // compared with a string.
        if (rule) {
            EXPECT_EQ(Sprite("AnchorTop/*/SpriteLimit/SpriteIcon"), rule);
        }
        EXPECT_EQ(Sprite("AnchorTop/*/SpriteTimer/SpriteIcon"), duration);
    }
}

TEST_F(Hud, TheTargetBarCountsUpAndJumpsWhenTheTargetMovesOnMeanwhile) {
    Enter(kCounted);
    Do("run 0.5");  // the first fill's count
    auto& label = *Part("AnchorTop/*/SpriteGold/Label").Get<ui::Label>();
    auto& bar = *Part("AnchorTop/*/SpriteGold/Slider").Get<ui::ProgressBar>();
    Level().mTargetValueMax = 8;
    Level().mTargetValue = 4;
    Wnd().UpdateGoldSlider();
    // Halfway through its count of about half a second, the label has come from 0 to 2 of the 4.
    Do("run 0.25");
    EXPECT_EQ(label.Text(), "2/8");
    EXPECT_NEAR(bar.Value(), 0.25, 0.05);

    Level().mTargetValue = 6;
    Wnd().UpdateGoldSlider();
    // The count was still running when the target moved on, so the label goes straight to 6
    // instead of passing 5.
    Do("run 0.02");
    EXPECT_EQ(label.Text(), "6/8");

    Level().mTargetValueMax = 0;
    Level().mTargetValue = 7;
    Wnd().UpdateGoldSlider();
    Do("run 0.6");
    // With no maximum there is nothing to divide by: the label shows the bare number and the bar
    // is full.
    EXPECT_EQ(label.Text(), "7");
    EXPECT_EQ(bar.Value(), 1);
}

TEST_F(Hud, PraiseBeginsWithTheThirdServeOfAChain) {
    Enter(kCounted);
    const std::string before = Sprite("AnchorCenter/*/SpriteGreat");
    const struct {
        int step;
        std::string sprite;
    } cases[] = {{0, before}, {1, before}, {2, "amazing"}, {3, "awsome"}, {4, "great"}};
    // Steps count from 0, so step 2 is the third serve. Before it the sprite stays as it was.
    for (const auto& [step, sprite] : cases) {
        Wnd().AnimLabelGreat(step, 10 * step);
        EXPECT_EQ(Sprite("AnchorCenter/*/SpriteGreat"), sprite) << step;
    }
    EXPECT_EQ(Part("AnchorTop/*/SpriteGold/LabelCombo").Get<ui::Label>()->Text(), "+40");
}

TEST_F(Hud, TheClosingSignSwingsInOnceUntilItIsReset) {
    Enter(kCounted);
    Object& sign = Part("AnchorTop/*/SpriteGold/SpriteClose");
    Wnd().CloseView();
    Do("run 1");
    Wnd().CloseView();
    // This is 2.1 s after the first call but only 1.1 s after the second; a swing started anew
    // would still be off 0.
    Do("run 1.1");
    EXPECT_TRUE(sign.IsActiveSelf());
    EXPECT_NEAR(sign.LocalAngle(), 0, 0.01) << "the second call did not start the swing again";

    Wnd().ResetClose();
    EXPECT_FALSE(sign.IsActiveSelf());
    Wnd().CloseView();
    Do("run 0.1");
    EXPECT_TRUE(sign.IsActiveSelf());
    EXPECT_LT(sign.LocalAngle(), -10);
}

}  // namespace
}  // namespace brisolet
