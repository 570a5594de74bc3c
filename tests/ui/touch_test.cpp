/*
 * Checks the way from a finger on the screen to the object that takes it and on to the handlers of
 * buttons, toggles, bars and sliders. Tests show a layout, play touches with Down, Move, Up or
 * Tap, let frames run where something is animated, and then compare the calls that the handlers
 * noted. Positions are in design pixels from the centre of the screen. The Touches tests are about
 * who gets a touch and whether it clicks, the Controls tests about what the control then does.
 */
#include "ui/touch.h"

#include "engine/audio/sound.h"
#include "engine/ports/audio.h"
#include "support/ui_test.h"
#include "ui/controls/event_forwarder.h"
#include "ui/controls/slider.h"
#include "ui/controls/toggle.h"
#include "ui/sound.h"
#include "ui/sprite.h"
#include "ui/tweens.h"

namespace brisolet::ui {
namespace {

using Touches = UiTest;
using Controls = UiTest;

// Go is shown first, so at equal depth the other object lies in front of it. Each case then tells
// whether that object takes touches at the point (10, 10), which lies inside Go.
TEST_F(Touches, GoToTheFrontmostObjectThatTakesThem) {
    Screen::Resize({2560, 1440});
    const struct {
        const char* other;
        const char* expected;
    } cases[] = {
        {R"(<Widget name="Other" width="50" height="50"/>)", "Go"},
        {R"(<Widget name="Other" stretch="screen" blocks="true"/>)", "Other"},
        {R"(<Widget name="Other" stretch="screen" blocks="true" depth="-1"/>)", "Go"},
        {R"(<Widget name="Other" stretch="screen" blocks="true" active="false"/>)", "Go"},
        {R"(<Widget name="Other" stretch="screen" blocks="true" scale="0"/>)", "Go"},
        {R"(<BoxCollider name="Other" size="50 50"/>)", "Other"},
        {R"(<Button name="Other"><Widget x="-40" width="8" height="8"/><Widget x="40" y="30" width="8" height="8"/></Button>)",
         "Other"},
        {R"(<Button name="Other" width="50" height="50" enabled="false"/>)", "Go"},
        {R"(<Button name="Other" width="50" height="50"><With.BoxCollider size="4 4"/></Button>)", "Go"},
        {R"(<Button name="Other" width="200" height="4" rotation="-45"/>)", "Go"},
        {R"(<Panel depth="-1"><Button name="Other" width="50" height="50" depth="99"/></Panel>)", "Go"},
        {R"(<Panel clip="true" width="8" height="8"><Button name="Other" width="50" height="50"/></Panel>)", "Go"},
        {R"(<Slider name="Other" width="50" height="50"/>)", "Go"},
    };
    Show(R"(<Button name="Go" width="100" height="100"/>)");
    for (const auto& [other, expected] : cases) {
        Object& added = Show(other);
        // A button without a size takes the box around its children, here from -44 to 44 and from
        // -4 to 34, which holds the point. Its own collider replaces that box, so one of 4 by 4
        // misses. The thin rotated button shows that the shape is tested and not its bounding box,
        // and a panel's depth of -1 outweighs the 99 inside it.
        const Object* picked = TouchRouter::Pick(OnScreen({10, 10}));
        EXPECT_EQ(picked ? picked->Name() : "", expected) << other;
        // Without this the object would still be in front during the next case.
        added.Destroy();
    }
}

TEST_F(Touches, OnlyAFingerThatStaysAndLiftsClicks) {
    Show(R"(<Button name="Go" width="200" height="100" press="A" release="B" click="C"/>)");
    Down({98, 0});
    // The button shrinks under the finger in these frames, so at 98 of 100 the finger ends up
    // outside the drawn button. It must still click, and the small move after it must not count as
    // a drag.
    Run(10);
    Move({99, 5});
    Up();
    EXPECT_EQ(mHandlers.Take(), (Calls{"A:Go", "B:Go", "C:Go"})) << "at the edge, from under which the dip shrinks";

    Down({0, 0});
    // Once a finger has gone this far it is dragging for good; coming back does not restore the
    // click. The release is reported in any case, as it is for a cancelled touch.
    Move({40, 0});
    Move({0, 0});
    Up();
    EXPECT_EQ(mHandlers.Take(), (Calls{"A:Go", "B:Go"})) << "dragged away and back";

    Down({0, 0});
    Input::CancelTouches();
    Run();
    EXPECT_EQ(mHandlers.Take(), (Calls{"A:Go", "B:Go"})) << "cancelled";
}

TEST_F(Touches, SeveralFingersClickEachButtonOnceAndNoneThatWasCoveredMeanwhile) {
    Show(R"(<Button name="Left" x="-200" width="100" height="100" click="A"/>)");
    auto& right = *Show(R"(<Button name="Right" x="200" width="100" height="100" click="A"/>)").Get<Button>();
    Down({-200, 0}, 0);
    Down({-210, 0}, 1);
    Down({200, 0}, 2);
    // Two fingers lift from Left, yet it clicks once.
    for (const int finger : {2, 1, 0}) Up(finger);
    EXPECT_EQ(mHandlers.Take(), (Calls{"A:Right", "A:Left"}));

    // The callback runs besides the handler named in the layout. It covers the screen while finger
    // 0 still holds Left, so lifting that finger clicks nothing.
    right.Clicked = {right, [this] { Show(R"(<Widget stretch="screen" blocks="true"/>)"); }};
    Down({-200, 0}, 0);
    Down({200, 0}, 1);
    Up(1);
    Up(0);
    EXPECT_EQ(mHandlers.Take(), Calls{"A:Right"});
}

TEST_F(Touches, StayOverTheUiWhenWhatTookThemIsDestroyed) {
    Object& go = Show(R"(<Button name="Go" width="100" height="100" click="A"/>)");
    Down({0, 0}, 0);
    EXPECT_EQ(TouchRouter::Hovered(), &go);
    go.Destroy();
    Down({300, 0}, 1);
    EXPECT_EQ(TouchRouter::Hovered(), nullptr);
    Up(0);
    // A lifted finger is still listed at this point, so both can be asked about. Whether a touch
    // is over the UI is settled when it lands: finger 0 keeps its answer though the button is
    // gone.
    ASSERT_EQ(Input::Touches().size(), 2u);
    for (const Touch& touch : Input::Touches()) EXPECT_EQ(TouchRouter::IsOverUi(touch), touch.FingerId == 0);
    EXPECT_EQ(mHandlers.Take(), Calls{});
}

TEST_F(Touches, AreForwardedAsMessagesInDesignPixels) {
    // Notes the messages in the order they arrive. The handlers take a bool, a Vec2 or the whole
    // message.
    struct Listener final : Component {
        std::string Heard;
        void OnCreate() override {
            On("OnPress", &Listener::Pressed);
            On("OnDrag", &Listener::Dragged);
            On("OnClick", [this](const Message&) { Heard += "click "; });
        }
        void Pressed(bool down) { Heard += down ? "down " : "up "; }
        void Dragged(Vec2 delta) { Heard += fmt::format("{},{} ", delta.x, delta.y); }
    };
    // At twice the design size a drag of 30 design pixels covers 60 on the screen, so a delta left
    // in screen pixels would show.
    Screen::Resize(Screen::kDesignSize * 2.0f);
    const auto& listener = mLayer.Add<Listener>();
    Show(R"(<Widget width="100" height="100"/>)").Add<EventForwarder>().Target = mLayer;
    Tap({0, 0});
    Down({0, 0});
    // Five pixels are too few for a drag and send nothing. The next move reports the whole way
    // from the start, 30 and not 25, and the drag then rules out a click.
    Move({5, 0});
    Move({30, -2});
    Up();
    EXPECT_EQ(listener.Heard, "down up click down 30,-2 up ");
}

TEST_F(Controls, HandlersGoToTheNearestReceiverOrTheTargetAndAMissingOneIsAnError) {
    Object& window = Show(R"(<Object><Button name="Go" width="100" height="100" click="A"/></Object>)");
    // This log is nearer to the button than the one on the layer, so it gets the call and the
    // outer one does not. Take also empties a log, so each check sees only what is new.
    auto& inner = window.Add<HandlerLog>();
    auto& button = *window.Find<Button>("Go");
    Tap({0, 0});
    EXPECT_EQ(inner.Take(), Calls{"A:Go"});
    EXPECT_EQ(mHandlers.Take(), Calls{});

    // An explicit target goes before the nearest receiver.
    button.Target = mLayer;
    Tap({0, 0});
    EXPECT_EQ(inner.Take(), Calls{});
    EXPECT_EQ(mHandlers.Take(), Calls{"A:Go"});

    const LogCapture log;
    button.ClickHandler = "Misspelt";
    Tap({0, 0});
    EXPECT_TRUE(log.Mentions("Misspelt"));
}

TEST_F(Controls, AButtonDipsFromItsOwnScaleAndAFadedOneSwallowsTouches) {
    Show(R"(<Button name="Behind" width="100" height="100" click="B"/>)");
    Object& go = Show(R"(<Button name="Go" width="100" height="100" scale="2" dip="0.5" click="A"/>)");
    Down({0, 0});
    Run(10);
    // The dip multiplies the scale the button had: 2 * 0.5 is 1.
    EXPECT_EQ(Vec2(go.LocalScale()), Vec2(1));
    Up();
    Run(20);
    EXPECT_EQ(Vec2(go.LocalScale()), Vec2(2));

    Down({0, 0});
    // Hiding a pressed button gives back its full scale at once, as no frames will run for it, and
    // the lift that follows is not a click.
    go.SetActive(false);
    EXPECT_EQ(Vec2(go.LocalScale()), Vec2(2)) << "hidden while pressed";
    Up();
    go.SetActive(true);
    // Unlike a button with enabled="false", which lets touches through, this one fades but still
    // takes them, so Behind hears nothing.
    go.Get<Button>()->SetInteractable(false);
    Tap({0, 0});
    EXPECT_LT(go.Opacity(), 1);
    EXPECT_EQ(mHandlers.Take(), Calls{"A:Go"});
}

TEST_F(Controls, AButtonThatATweenPulsesStillDipsWhilePressed) {
    Object& go = Show(R"(<Button name="Go" width="100" height="100" dip="0.5">
        <With.TweenScale from="1" to="2" duration="1" ease="Linear" repeat="ping-pong"/>
    </Button>)");
    Run(30);
    Down({0, 0});
    Run(30);
    // The tween goes from 1 to 2, so its value is 1 plus its progress. The dip halves whatever the
    // tween has set: at a progress of 0.5 the scale would be 0.75.
    const float pulse = go.Get<TweenScale>()->Progress() + 1;
    EXPECT_NEAR(go.LocalScale().x, pulse / 2, 1e-4) << "halfway between the pulse's ends, and dipped";
    Up();
    Run(30);
    EXPECT_NEAR(go.LocalScale().x, go.Get<TweenScale>()->Progress() + 1, 1e-4);
}

TEST_F(Controls, AButtonCanDipTheCellThatItLiesIn) {
    Object& cell = Show(R"(<Object name="Cell" scale="2">
        <Toggle name="Box" width="50" height="50" dip="0.5" dips=".."/><Widget name="Picture" y="60" width="40" height="40"/>
    </Object>)");
    Object& box = *cell.Find("Box");
    Down({0, 0});
    Run(10);
    EXPECT_EQ(Vec2(cell.LocalScale()), Vec2(1));
    EXPECT_EQ(Vec2(box.LocalScale()), Vec2(1));
    // The box must leave the cell first, or it would be destroyed along with it. The lift then
    // finds nothing left to restore.
    box.SetParent(nullptr);
    cell.Destroy();
    Up();
    Run(20);
    EXPECT_EQ(Vec2(box.LocalScale()), Vec2(1)) << "its own scale stays, once the cell has gone";
}

TEST_F(Controls, AButtonCanHaveAPictureElsewhereDipWithIt) {
    Object& go = Show(R"(<Button name="Go" width="100" height="100" dip="0.5"/>)");
    Object& picture = Object::Create("Picture");
    picture.SetLocalScale(Vec3(3));
    // Each object dips from its own scale, so 3 becomes 1.5 while the button goes from 1 to 0.5.
    go.Get<Button>()->DipAlong(picture);
    Down({0, 0});
    Run(10);
    EXPECT_EQ(Vec2(go.LocalScale()), Vec2(0.5f));
    EXPECT_EQ(Vec2(picture.LocalScale()), Vec2(1.5f));
    Up();
    Run(20);
    EXPECT_EQ(Vec2(picture.LocalScale()), Vec2(3));
    Down({0, 0});
    Run(10);
    // The picture goes while it is dipped; the button must still get back to its own scale.
    picture.Destroy();
    Up();
    Run(20);
    EXPECT_EQ(Vec2(go.LocalScale()), Vec2(1));
}

TEST_F(Controls, AClickSoundsAtTheStoredVolume) {
    // Stands in for the audio output and only notes the volumes. It never looks at the sound, so
    // the file below needs no real audio.
    struct Speaker final : Audio {
        std::vector<float> Volumes;
        VoiceId Play(const std::shared_ptr<const Sound>&, const Playback& playback) override {
            Volumes.push_back(playback.Volume);
            return 1;
        }
        void SetVolume(VoiceId, float) override {}
        void Stop(VoiceId) override {}
        bool IsPlaying(VoiceId) const override { return false; }
    };
    const auto& speaker = Port<Audio>::Provide<Speaker>();
    ASSERT_FALSE(Port<Files>::Get().Write("/resources/Click.sound", "RIFF"));
    Show(R"(<Button width="100" height="100"/>)");
    for (const float volume : {0.25f, 0.0f}) {
        SetSoundVolume(volume);
        Tap({0, 0});
    }
    // At volume 0 nothing is played at all, rather than played silently.
    EXPECT_EQ(speaker.Volumes, std::vector{0.25f});
    // The fallback of 1 would show if the setting had not been stored.
    EXPECT_EQ(Port<Preferences>::Get().GetFloat("Sound", 1), 0);
}

TEST_F(Controls, TogglesFlipAloneAndExcludeEachOtherInAGroup) {
    Object& tabs = Show(R"(<Grid cell="100">
        <Toggle name="One" width="90" height="90" group="tabs" value="true" change="A"><Object name="Checkmark"/></Toggle>
        <Toggle name="Two" width="90" height="90" group="tabs" change="A" off="Shade"><Object name="Shade"/></Toggle>
        <Toggle name="Free" width="90" height="90" change="A" click="B"/>
    </Grid>)");
    const auto states = [&] {
        std::string text;
        for (const Toggle* toggle : tabs.GetAllInChildren<Toggle>()) text += toggle->IsOn() ? '1' : '0';
        return text;
    };
    Run();
    // The cells are 100 wide and centred, so x = 0 is Two and x = 100 is Free. The second tap on
    // Two changes nothing, because a group keeps its chosen toggle on, and One is not told that it
    // was switched off. Free reports the change before the click.
    for (const float x : {0, 0, 100}) Tap({x, 0});
    EXPECT_EQ(states(), "011");
    EXPECT_FALSE(tabs.Find("One/Checkmark")->IsActive() || tabs.Find("Two/Shade")->IsActive());
    EXPECT_EQ(mHandlers.Take(), (Calls{"A:Two", "A:Free", "B:Free"}));

    // Setting a toggle from code still switches off the others in its group, but calls no handler.
    tabs.Find<Toggle>("One")->SetOn(true);
    EXPECT_EQ(mHandlers.Take(), Calls{});
    Tap({100, 0});
    EXPECT_EQ(states(), "100");
    EXPECT_TRUE(tabs.Find("One/Checkmark")->IsActive() && tabs.Find("Two/Shade")->IsActive());
}

TEST_F(Controls, ABarShowsItsValueByLengthOrFillAndItsCloneKeepsTheFullLength) {
    Object& original = Show(R"(<ProgressBar width="220" height="40" value="0.1">
        <Widget name="Foreground" stretch="parent" margin="10"/><Object name="Thumb" y="30"/>
    </ProgressBar>)");
    // The copy is made at a value of 0.1, when the foreground is already short. It must still know
    // the full 200, which is 220 less a margin of 10 on both sides.
    auto& bar = *AddChild(mLayer, original).Get<ProgressBar>();
    const struct {
        float value;
        float right;
    } cases[] = {{0.75f, 50}, {NAN, -100}, {3, 100}, {-1, -100}};
    // A value of 0.75 ends at -100 + 150 = 50. Values outside 0 to 1 are clamped and NaN counts as
    // 0. The thumb follows the end but keeps its own height.
    for (const auto& [value, right] : cases) {
        bar.SetValue(value);
        EXPECT_EQ(bar.Foreground()->Area(), (Rect{{-100, -10}, {right, 10}})) << value;
        EXPECT_EQ(PlaceOf(bar.Find("Thumb")), Vec2(right, 30)) << value;
    }

    auto& filled = *Show(R"(<ProgressBar value="0.3"><Sprite name="Foreground" width="80" height="8"/></ProgressBar>)")
                        .Get<ProgressBar>();
    auto& sprite = *filled.Find<Sprite>("Foreground");
    // The type changes after the bar was made, and the bar goes by it from the next value on: 1 of
    // 2 fills half and leaves the length alone.
    sprite.SetType(ESpriteType::Filled);
    filled.SetValue(1, 2);
    EXPECT_EQ(sprite.FillAmount(), 0.5f);
}

TEST_F(Controls, ASliderFollowsTheFingerAndKeepsTheDragFromItsScrollView) {
    Object& view = Show(R"(<ScrollView direction="horizontal" width="400" height="100" start="center">
        <Widget width="2000" height="10"/><Slider name="Volume" width="200" height="40" change="A"/>
    </ScrollView>)");
    const auto& slider = *view.Find<Slider>("Volume");
    Down({-50, 0});
    // The track runs from -100 to 100, so landing at -50 sets (100 - 50) / 200 = 0.25 straight
    // away.
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-4);
    Move({180, 0});
    // The value is already at its limit, so this move calls no handler: one call came from landing
    // and one from the first move.
    Move({190, 0});
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_EQ(mHandlers.Take(), (Calls{"A:Volume", "A:Volume"}));
    EXPECT_EQ(PlaceOf(&view), Vec2(0));
}

}  // namespace
}  // namespace brisolet::ui
