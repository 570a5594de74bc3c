/*
 * Checks tweens by the state they leave on an object after a number of frames. Layout XML attaches
 * them, Run moves them on at 60 frames a second, and the tests then read position, scale, angle or
 * opacity. Groups are also reversed, restarted and played by a button.
 */
#include "ui/tweens.h"

#include "engine/core/time.h"
#include "support/ui_test.h"

namespace brisolet::ui {
namespace {

using WidgetTweens = UiTest;

TEST_F(WidgetTweens, StandWhereTheirSettingsPutThemEvenWhileTheGameIsPaused) {
    Time::SetScale(0);
    const struct {
        const char* attributes;
        int frames;
        float expected;
    } cases[] = {
        {"", 0, 60},
        {"", 15, 75},
        {"", 90, 120},
        {R"(delay="0.5")", 45, 75},
        {R"(repeat="loop")", 75, 75},
        {R"(repeat="ping-pong")", 75, 105},
        {R"(time="game")", 30, 60},
        {R"(play="manual")", 30, 120},
        {R"(enabled="false")", 30, 120},
    };
    // The move goes from 60 to the object's own 120, so 15 frames make 60 + 60 / 4 = 75. With a
    // delay of 0.5, 30 of the 45 frames are spent waiting. Ping-pong is 15 frames into its way
    // back at 75, hence 105. Tweens that never start leave the object at 120.
    for (const auto& [attributes, frames, expected] : cases) {
        const Object& object = Show(fmt::format(
            R"(<Object x="120"><With.TweenPosition from="60 0" duration="1" ease="Linear" {}/></Object>)", attributes));
        Run(frames);
        EXPECT_NEAR(object.LocalPosition().x, expected, 0.01f) << attributes << " after " << frames;
    }
}

TEST_F(WidgetTweens, ReversingCallsBackOnceWhenAllAreHomeUnlessTheyAreRestarted) {
    Object& window = Show(R"(<Object>
        <With.TweenAlpha from="0" duration="0.1" finish="A"/><With.TweenScale from="0.5" duration="0.5"/>
        <With.TweenRotation to="90" duration="0.2" repeat="ping-pong"/>
    </Object>)");
    int closed = 0;
    const Callback close(window, [&] { ++closed; });
    Run(40);
    ReverseTweens(window, close);
    Run(20);
    // The longest tween needs 30 frames to get back, so after 20 the callback still has to wait.
    EXPECT_EQ(closed, 0);
    Run(20);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(window.LocalScale().x, 0.5f);
    EXPECT_EQ(window.LocalAngle(), 0);
    // The finish handler ran on the way forward only.
    EXPECT_EQ(mHandlers.Take(), Calls{"A:Object"});

    ReverseTweens(window, close);
    // Restarting drops the callback that was waiting, so the count stays at 1.
    RestartTweens(window);
    Run(40);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(window.Opacity(), 1);

    window.SetActive(false);
    ReverseTweens(window, close);
    EXPECT_EQ(closed, 2) << "a hidden object gets no frames to wait for";
}

TEST_F(WidgetTweens, ReplayWhenShownOnlyIfTheySaySoAndAPlayerRunsThemOnAClick) {
    Object& button = Show(R"(<Button width="100" height="100"><With.TweenPlayer target="Tip" alternate="true"/>
        <Object name="Tip"><With.TweenAlpha from="0" play="shown"/><With.TweenScale from="0"/></Object>
    </Button>)");
    Object& tip = *button.Find("Tip");
    Run(30);
    tip.SetActive(false);
    tip.SetActive(true);
    // Only the fade says play="shown", so it is back at its start while the scale stays at its
    // end.
    EXPECT_EQ(tip.Opacity(), 0);
    EXPECT_EQ(tip.LocalScale().x, 1);

    tip.SetActive(false);
    // The first tap has to show the hidden tip before playing it. Taps then alternate in
    // direction, and playing backwards to scale 0 does not hide it.
    for (const float expected : {1, 0, 1}) {
        Tap({0, 0});
        Run(30);
        EXPECT_EQ(tip.LocalScale().x, expected);
        EXPECT_TRUE(tip.IsActive());
    }
}

}  // namespace
}  // namespace brisolet::ui
