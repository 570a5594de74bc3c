/*
 * Runs the drive's screen commands on small layouts written as XML, each built for one question.
 * Show puts a layout on the "UI" layer, the session executes a line, and the answer's error,
 * rectangle or list of faults is compared with what the layout must give. HandlerLog answers the
 * clicks, so a test also sees whether a tap really got through. Layout positions count from the
 * centre with y upwards, while answers count pixels from the top left of a 1334x750 screen.
 * Windows are destroyed between cases, because a leftover would cover or overlap those of the
 * next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "drive/session.h"
#include "drive/target.h"
#include "engine/assets/png.h"
#include "engine/ports/files.h"
#include "engine/scene/prefab.h"
#include "support/temporary_folder.h"
#include "support/ui_test.h"
#include "ui/label.h"
#include "ui/layout/grid.h"

namespace brisolet::drive {
namespace {

using Calls = std::vector<std::string>;

/// A session in which the game has not started, with only the test's own layouts on the screen.
class ScreenCommands : public testing::Test {
protected:
    Object& Show(std::string_view xml) { return ShowLayout(mLayer, xml); }
    /// The error of a command; empty if it was ok.
    std::string ErrorOf(std::string_view line) { return mSession.Execute(line).value("error", ""); }

    TemporaryFolder mHome;
    // The session is declared after the folder it lives in and before the objects, so it exists
    // when they are made and outlasts them.
    Session mSession{{.Launch = {.Home = mHome.Path()}}};
    Object& mLayer = Object::Create("UI", &ui::Root::GetOrCreate());
    // Answers the handler names used in the layouts and notes each click as "handler:object". Take
    // is compared with the clicks since the last one.
    HandlerLog& mHandlers = mLayer.Add<HandlerLog>();
};

TEST_F(ScreenCommands, TapFailsOnWhatAFingerCannotReachAndSaysWhy) {
    // Each case lacks one thing that a tap needs. A later sibling lies on top, so Mask covers Go.
    // The button at x = 900 starts at 855, beyond the right edge at 667.
    const struct {
        const char* contents;
        const char* error;
    } cases[] = {
        {R"(<Button name="Go" width="90" height="90" click="A"/><Widget name="Mask" stretch="screen" blocks="true"/>)",
         "Wnd/Go is covered by UI Root/UI/Wnd/Mask"},
        {R"(<Button name="Go" width="90" height="90" click="A" active="false"/>)", "Wnd/Go is hidden"},
        {R"(<Button name="Go" width="90" height="90" click="A" x="900"/>)", "Wnd/Go is out of view"},
        {R"(<Widget name="Go" width="90" height="90"/>)", "Wnd/Go takes no touches"},
        {R"(<Button name="Stop" width="90" height="90" click="A"/>)", "Wnd/Go does not exist"},
    };
    for (const auto& [contents, error] : cases) {
        Object& window = Show(fmt::format(R"(<Panel name="Wnd">{}</Panel>)", contents));
        EXPECT_EQ(ErrorOf("tap Wnd/Go"), error);
        window.Destroy();
    }
    // A tap that fails must not have clicked on its way, in any of the cases.
    EXPECT_EQ(mHandlers.Take(), Calls{});
}

TEST_F(ScreenCommands, TapWaitsForACoverToGoAndFindsTheFreePartOfAButton) {
    // The blocking widget hides the middle 120 of Go's 200, so a tap on its centre would miss and
    // only the strips of 40 at either end are free. Template has the same handler but is hidden,
    // and must not be taken for the target.
    Show(R"(<Panel name="Wnd">
        <Button name="Template" width="200" height="90" click="A" active="false"/>
        <Button name="Go" width="200" height="90" click="A"/><Widget width="120" height="120" blocks="true"/>
    </Panel>)");
    // Covers the whole screen for two seconds: the tap has to wait, not to fail at once.
    Show(R"(<Widget name="MarkWnd" stretch="screen" blocks="true"/>)").DestroyAfter(2);
    // The part after the colon names the click handler rather than the object.
    EXPECT_EQ(ErrorOf("tap Wnd:A"), "");
    EXPECT_EQ(mHandlers.Take(), Calls{"A:Go"});
}

TEST_F(ScreenCommands, TapDragsAListToItsRowWithoutClickingOthers) {
    for (const auto* direction : {"vertical", "horizontal"}) {
        // Forty cells of 100 make a list of 4000 in a view of 400 by 300, so most rows have to be
        // brought in by dragging.
        Object& window = Show(fmt::format(R"(<ScrollView name="Wnd" direction="{0}" width="400" height="300">
            <Grid direction="{0}" cell="100"><Button width="100" height="100" click="A" active="false"/></Grid>
        </ScrollView>)",
                                          direction));
        auto& grid = *window.Find<ui::Grid>("Grid");
        // The hidden Button serves as the pattern, and each row is named by its number.
        for (int i = 0; i < 40; ++i) grid.AddRow(*grid.Find("Button"), std::to_string(i));
        mSession.RunFrames();
        // The star stands for the grid in between. The rows lead to the far end, back to the
        // middle and back to the start, so the list is dragged both ways. "#0" picks by position
        // and must give the row named 0, not the hidden pattern.
        for (const auto* row : {"39", "17", "#0"}) EXPECT_EQ(ErrorOf(fmt::format("tap Wnd/*/{}", row)), "");
        // The finger passes over other rows while it drags, and none of them may appear here.
        EXPECT_EQ(mHandlers.Take(), (Calls{"A:39", "A:17", "A:0"})) << direction;
        window.Destroy();
    }
}

TEST_F(ScreenCommands, ASceneTargetOfAnAddedKindIsTappedOnlyWhereNoWindowCoversIt) {
    // Adds a word to the drive's language for targets. The function reads the rest of the target
    // from the arguments, and the leading slash makes the path start at the scene and not among
    // the windows.
    const TargetKind oven("oven", [](Arguments& arguments) { return Target::Named("/Kitchen/" + arguments.Word()); });
    Prefab(R"(<Camera name="Kitchen"><BoxCollider name="1" x="2" size="2 2"/></Camera>)").Instantiate();
    EXPECT_EQ(ErrorOf("tap oven 1"), "");
    // The collider's two units measure 150 pixels, so one unit is 75. Its centre lies at 667 + 2 *
    // 75 = 817, which puts the left edge at 742; the top is 375 - 75 = 300.
    EXPECT_EQ(mSession.Execute("get oven 1")["rect"], Json({742, 300, 150, 150}));
    Show(R"(<Widget name="Wnd" stretch="screen" blocks="true"/>)");
    EXPECT_EQ(ErrorOf("tap oven 1"), "/Kitchen/1 is covered by UI Root/UI/Wnd");
}

TEST_F(ScreenCommands, GetAndWaitTellWhatIsShown) {
    // The toggle's centre at -617 with a width of 100 puts its left edge at 0, and y = 300 with a
    // height of 50 its top at 375 - 300 - 25 = 50. The slider stays transparent for the two
    // seconds of its delay, which counts as hidden.
    Object& window = Show(R"(<Panel name="Wnd">
        <Toggle name="Music" x="-617" y="300" width="100" height="50" value="true"><Label/><Object active="false"/></Toggle>
        <Slider name="Bar" value="0.3"><With.TweenAlpha from="0" delay="2"/></Slider>
    </Panel>)");
    window.Find<ui::Label>("Music/Label")->SetText("On");
    // The children list leaves out the inactive object, and the toggle takes its text from the
    // label inside it.
    EXPECT_EQ(mSession.Execute("get Wnd/Music"), Json::parse(R"({"ok": true, "shown": true, "rect": [0, 50, 100, 50],
        "children": ["Label"], "text": "On", "value": true, "interactable": true})"));
    EXPECT_EQ(ErrorOf("get Wnd/Misspelt"), "Wnd/Misspelt does not exist");
    // The number is the limit in seconds. One second is shorter than the delay, so this fails; the
    // next wait goes on from there with the limit it has by default.
    EXPECT_EQ(ErrorOf("wait Wnd/Bar 1"), "Wnd/Bar is still hidden after 1 s");
    EXPECT_EQ(ErrorOf("wait Wnd/Bar"), "");
    EXPECT_EQ(mSession.Execute("get Wnd/Bar")["value"], 0.3);
    window.DestroyAfter(2);
    // The same with the window's end: it is still there after one of its two seconds.
    EXPECT_EQ(ErrorOf("gone Wnd 1"), "Wnd is still shown after 1 s");
    EXPECT_EQ(ErrorOf("gone Wnd"), "");
}

TEST_F(ScreenCommands, CheckReportsEachKindOfFaultOnWhatIsShown) {
    // The label's text is looked up for this language, and having no entry is the fault wanted
    // below.
    Localization::SetLanguage(ELanguage::German);
    // Near misses stand beside the faults. The button at x = 640 reaches 685, past the edge at
    // 667, but one larger than the screen is fine, and so is a list's row outside the view. A text
    // may shrink only so far: at a width of 170 it still fits with shrinking, at 12 by 6 it
    // overflows. A button needs a dip or a sound, unless it can't be pressed.
    const struct {
        const char* layout;
        const char* text;
        const char* fault;
    } cases[] = {
        {R"(<Label width="200"/>)", "Pancakes", ""},
        {R"(<Label width="12" height="6"/>)", "Pancakes with syrup", "overflows"},
        {R"(<Label width="170"/>)", "Pancakes with syrup", "had to shrink"},
        {R"(<Label/>)", "\U000F0000", "missing glyph"},
        {R"(<Label text="没有这个词"/>)", nullptr, "no translation"},
        {R"(<Sprite sprite="no such picture"/>)", nullptr, "missing sprite"},
        {R"(<SpriteRenderer sprite="no such picture"/>)", nullptr, "missing sprite"},
        {R"(<Sprite sprite="no such picture" active="false"/>)", nullptr, ""},
        {R"(<Button width="90" height="90" x="640"/>)", nullptr, "outside the screen"},
        {R"(<Button width="3000" height="3000" click="A"/>)", nullptr, ""},
        {R"(<ScrollView><Button width="90" height="90"/><Button width="90" height="90" y="-900"/></ScrollView>)",
         nullptr, ""},
        {R"(<Button width="90" height="90" click="Misspelt"/>)", nullptr, "nothing answers Misspelt"},
        {R"(<Button width="90" height="90" dip="1" sound=""/>)", nullptr, "neither dips nor sounds"},
        {R"(<Button width="90" height="90" sound=""/>)", nullptr, ""},
        {R"(<Button width="90" height="90" dip="1" sound="" interactable="false"/>)", nullptr, ""},
    };
    for (const auto& [layout, text, fault] : cases) {
        Object& object = Show(layout);
        // A null text leaves the label, or the picture, as the layout made it.
        if (text) object.Get<ui::Label>()->SetText(text);
        const Json answer = mSession.Execute("check");
        EXPECT_EQ(answer["ok"], *fault == 0) << layout;
        // The count carries the cases without a fault, since the empty text searched for below is
        // found in any answer.
        EXPECT_EQ(answer["faults"].size(), *fault ? 1u : 0u) << answer;
        EXPECT_TRUE(answer["faults"].dump().find(fault) != std::string::npos) << answer;
        object.Destroy();
    }
}

// Shows layouts that differ in one detail each, such as the order of two siblings, a position or a
// window's name, so that a case with a fault has a close neighbour without one. What comes later
// in a layout is drawn over what comes earlier, which decides whether a text is covered by a
// control or lies over it.
TEST_F(ScreenCommands, CheckFindsTextsOverWhatHidesThemAndNotWhatIsMeantToLieThere) {
    // Each case is one or more windows, opened in turn; a hidden window has no part in it.
    const struct {
        // A button of 90 at x = 60 spans 15 to 105 and so cuts into a label of 200 that spans -100
        // to 100; one of 300 holds it whole. The badge at (45, 45) sits on the corner of a centred
        // button of 90, while at (0, 45) it lies across the top side. In the grids a cell is 40
        // high, so a text moved by -30 has left the 20 on either side of its middle.
        std::vector<const char*> windows;
        // Empty where the check must stay silent. For the tilted signs, half the diagonal of a
        // square of 100 is about 71. Centred at (110, 68), its upright box reaches down to (39,
        // -3) and so into the words, but the turned square leaves that corner empty. Moved to (80,
        // 45), the square itself lies over them.
        const char* fault;
    } cases[] = {
        // Texts over texts: only where glyphs meet, and not the same words in the same place.
        {{R"(<Panel><Label raw="Pancakes" size="30" width="200"/><Label raw="Waffles" size="30" width="200" y="8"/></Panel>)"},
         "\"Waffles\" overlaps \"Pancakes\""},
        {{R"(<Panel><Label raw="Pancakes" size="30" width="200"/><Label raw="Waffles" size="30" width="200" y="60"/></Panel>)"},
         ""},
        {{R"(<Panel><Label raw="Pancakes" size="30" width="200"/><Label raw="Pancakes" size="30" width="200"/></Panel>)"},
         ""},
        {{R"(<Panel><Label raw="Pancakes" size="30" width="200"/><Label raw="Waffles" size="30" width="200" y="8" opacity="0.3"/></Panel>)"},
         ""},
        // A window opened over another hides it on purpose.
        {{R"(<Panel><Label raw="Pancakes" size="30" width="200"/></Panel>)",
          R"(<Panel><Label raw="Waffles" size="30" width="200" y="8"/></Panel>)"},
         ""},
        // And so does a dim: what is under it is not read beside what is over it.
        {{R"(<Panel><Label raw="Pancakes" size="30" width="200"/><Sprite sprite="pill" stretch="screen" margin="-20"/>
             <Label raw="Waffles" size="30" width="200" y="8"/></Panel>)"},
         ""},
        // Texts and controls.
        {{R"(<Panel><Label raw="Pancakes" size="30" width="200"/><Button width="90" height="90" x="60"><Sprite sprite="pill" stretch="parent"/></Button></Panel>)"},
         "\"Pancakes\" is covered by the control"},
        {{R"(<Panel><Button width="90" height="90" x="60"><Sprite sprite="pill" stretch="parent"/></Button><Label raw="Pancakes" size="30" width="200"/></Panel>)"},
         "\"Pancakes\" lies over the control"},
        {{R"(<Panel><Button width="300" height="90"><Sprite sprite="pill" stretch="parent"/></Button><Label raw="Pancakes" size="30" width="200"/></Panel>)"},
         ""},
        {{R"(<Panel><Button width="90" height="90" x="60"><Sprite sprite="pill" stretch="parent"/><Label raw="Pancakes" size="30" width="200" x="-60"/></Button></Panel>)"},
         ""},
        {{R"(<Panel><Button width="90" height="90" x="60"><Sprite sprite="pill" stretch="parent"/></Button>
             <Sprite sprite="pill" width="220" height="50"><Label raw="Pancakes" size="30" width="200"/></Sprite></Panel>)"},
         ""},
        {{R"(<Panel><Label raw="Pancakes" size="30" width="200"/><Button width="90" height="90" x="60"/></Panel>)"},
         ""},
        // A badge may stand out over one corner of the control beside it, not across its side.
        {{R"(<Panel><Button width="90" height="90"><Sprite sprite="pill" stretch="parent"/></Button><Label raw="Best" size="20" width="80" x="45" y="45"/></Panel>)"},
         ""},
        {{R"(<Panel><Button width="90" height="90"><Sprite sprite="pill" stretch="parent"/></Button><Label raw="Best" size="20" width="80" y="45"/></Panel>)"},
         "\"Best\" lies over the control"},
        // Texts under pictures: only a picture with words of its own, a sign or a bubble, is opaque where it lies.
        {{R"(<Panel><Label raw="Pancakes" size="30" width="200"/><Sprite sprite="pill" width="120" height="60" x="60"><Label raw="Shut" size="20" width="100" y="50"/></Sprite></Panel>)"},
         "\"Pancakes\" is covered by the picture"},
        {{R"(<Panel><Label raw="Pancakes" size="30" width="200"/><Sprite sprite="pill" width="120" height="60" x="60"/></Panel>)"},
         ""},
        {{R"(<Panel><Sprite sprite="pill" width="120" height="60" x="60"><Label raw="Shut" size="20" width="100" y="60"/></Sprite><Label raw="Pancakes" size="30" width="200"/></Panel>)"},
         ""},
        // A tilted sign is judged by the shape it draws, not by the upright box round it.
        {{R"(<Panel><Label raw="Pancakes" size="30" width="200"/><Sprite sprite="pill" width="100" height="100" x="110" y="68" rotation="45"><Label raw="Shut" size="20" width="100" y="50"/></Sprite></Panel>)"},
         ""},
        {{R"(<Panel><Label raw="Pancakes" size="30" width="200"/><Sprite sprite="pill" width="100" height="100" x="80" y="45" rotation="45"><Label raw="Shut" size="20" width="100" y="50"/></Sprite></Panel>)"},
         "\"Pancakes\" is covered by the picture"},
        // A tutorial's bubble keeps off the controls below it, but for the one it points at, under its copy.
        {{R"(<Panel><Button width="90" height="90" x="-60"><Sprite sprite="pill" stretch="parent"/></Button></Panel>)",
          R"(<Panel name="GuideWnd"><Sprite sprite="pill" width="300" height="100"><Label raw="Tap" size="20" width="80" x="100"/></Sprite></Panel>)"},
         "the tutorial's bubble covers the control UI Root/UI/Panel/Button"},
        {{R"(<Panel><Button width="90" height="90" x="-60"><Sprite sprite="pill" stretch="parent"/></Button></Panel>)",
          R"(<Panel name="GuideWnd"><Button name="Control" width="90" height="90" x="-60"><Sprite sprite="pill" stretch="parent"/></Button>
             <Sprite sprite="pill" width="300" height="100"><Label raw="Tap" size="20" width="80" x="100"/></Sprite></Panel>)"},
         ""},
        // What scrolls passes under what stays, but not under what scrolls with it, nor under a tutorial's tip.
        {{R"(<Panel><ScrollView width="600" height="40"><Label raw="Pancakes" size="30" width="200"/></ScrollView>
             <Button width="90" height="90" x="60"><Sprite sprite="pill" stretch="parent"/></Button></Panel>)"},
         ""},
        {{R"(<Panel><ScrollView width="600" height="40"><Label raw="Pancakes" size="30" width="200"/>
             <Button width="90" height="90" x="60"><Sprite sprite="pill" stretch="parent"/></Button></ScrollView></Panel>)"},
         "\"Pancakes\" is covered by the control"},
        {{R"(<Panel><ScrollView width="600" height="40"><Label raw="Pancakes" size="30" width="200"/></ScrollView></Panel>)",
          R"(<Panel name="LevelGuideWnd"><Label raw="Waffles" size="30" width="200" y="8"/></Panel>)"},
         "\"Waffles\" overlaps \"Pancakes\""},
        // A level tip that waits for its own button is a message over the screen, read before what it covers.
        {{R"(<Panel><Label raw="Pancakes" size="30" width="200"/></Panel>)",
          R"(<Panel name="LevelGuideWnd"><Label raw="Waffles" size="30" width="200" y="8"/>
             <Button name="ButtonClose" width="90" height="90" y="-200"><Sprite sprite="pill" stretch="parent"/></Button></Panel>)"},
         ""},
        {{R"(<Panel><Label raw="Pancakes" size="30" width="200"/></Panel>)",
          R"(<Panel name="LevelGuideWnd"><Label raw="Waffles" size="30" width="200" y="8"/></Panel>)"},
         "\"Waffles\" overlaps \"Pancakes\""},
        // A row of a grid that has neighbours keeps its texts out of what they draw in their room.
        {{R"(<Panel><Grid direction="vertical" cell="300 40"><Object><Sprite sprite="pill" width="300" height="40"/></Object>
             <Object><Label raw="Pancakes" size="30" width="200" y="-30"/></Object>
             <Object><Sprite sprite="pill" width="300" height="40"/></Object></Grid></Panel>)"},
         "\"Pancakes\" leaves its row"},
        {{R"(<Panel><Grid direction="vertical" cell="300 40"><Object><Label raw="Pancakes" size="30" width="200" y="-30"/></Object>
             <Object><Label raw="Waffles" size="30" width="200" x="400"/></Object></Grid></Panel>)"},
         ""},
        {{R"(<Panel><Grid direction="vertical" cell="300 40"><Object><Label raw="Pancakes" size="30" width="200" y="-30"/></Object></Grid></Panel>)"},
         ""},
        {{R"(<Panel><Grid direction="vertical" cell="300 40"><Object><Label raw="Pancakes" size="30" width="200"/></Object>
             <Object><Label raw="Waffles" size="30" width="200"/></Object></Grid></Panel>)"},
         ""},
    };
    for (const auto& [windows, fault] : cases) {
        std::vector<Object*> shown;
        // Opened in the order given, so a later window lies over the earlier ones.
        for (const char* window : windows) shown.push_back(&Show(window));
        // Gives the new windows their layout before they are judged.
        mSession.RunFrames();
        const Json answer = mSession.Execute("check");
        // Exactly one fault is wanted, so a second report on the same pair of things fails the
        // case too. The last window's layout tells which case it was.
        EXPECT_EQ(answer["faults"].size(), *fault ? 1u : 0u) << windows.back() << "\n" << answer;
        // The expectation above has already reported an empty list; reading its first entry would
        // be undefined.
        if (*fault && !answer["faults"].empty()) {
            EXPECT_THAT(answer["faults"][0].get<std::string>(), testing::HasSubstr(fault));
        }
        for (Object* window : shown) window->Destroy();
        // Clears the screen before the next case, whose windows would otherwise meet the old ones.
        mSession.RunFrames();
    }
}

TEST_F(ScreenCommands, CheckFindsATextRunningIntoTheMarkBesideItOverThePlay) {
    // A second layer beside "UI". The rule depends on the layer, which is why the first and last
    // cases share one slot and differ only in where it is shown.
    Object& hud = Object::Create("HUD", &ui::Root::GetOrCreate());
    const struct {
        // The layer that holds the slot, either the display over the play or a window's.
        Object* layer;
        // The mark of 60 spans -30 to 30 in height, so a text at y = -30 lies half on its lower
        // edge. A mark of 40 at y = 10 ends at -10 and clears the smaller text at -26. A picture
        // 160 wide is a plate that holds the whole text, and a text drawn before its picture isn't
        // reported by this rule.
        const char* slot;
        const char* fault;
    } cases[] = {
        {&hud, R"(<Sprite sprite="pill" width="60" height="60"/><Label raw="3× Combo" size="24" width="130" y="-30"/>)",
         "\"3× Combo\" runs into the picture UI Root/HUD/Bubble/Sprite"},
        {&hud,
         R"(<Sprite sprite="pill" width="40" height="40" y="10"/><Label raw="3× Combo" size="16" width="130" y="-26"/>)",
         ""},
        {&hud, R"(<Sprite sprite="pill" width="160" height="60"/><Label raw="3× Combo" size="24" width="130"/>)", ""},
        {&hud, R"(<Label raw="3× Combo" size="24" width="130" y="-30"/><Sprite sprite="pill" width="60" height="60"/>)",
         ""},
        // In a window, a count on the corner of its icon is a badge.
        {&mLayer,
         R"(<Sprite sprite="pill" width="60" height="60"/><Label raw="3× Combo" size="24" width="130" y="-30"/>)", ""},
    };
    for (const auto& [layer, slot, fault] : cases) {
        // The panel's name is part of the path that the fault must give.
        Object& bubble = ShowLayout(*layer, fmt::format(R"(<Panel name="Bubble">{}</Panel>)", slot));
        mSession.RunFrames();
        const Json answer = mSession.Execute("check");
        EXPECT_EQ(answer["faults"].size(), *fault ? 1u : 0u) << slot << "\n" << answer;
        if (*fault && !answer["faults"].empty()) {
            EXPECT_THAT(answer["faults"][0].get<std::string>(), testing::HasSubstr(fault));
        }
        bubble.Destroy();
        mSession.RunFrames();
    }
}

TEST_F(ScreenCommands, SizeLaysTheScreenOutAgainAndShotsFollowIt) {
    Show(
        R"(<Panel name="Wnd"><Anchor name="Corner" side="top-right"><Button name="Close" x="-50" y="-50" width="80" height="80"/></Anchor></Panel>)");
    const std::string picture = mHome.Path() + "/shot.png";
    // A first shot at the starting size leaves a file at this path, so the later ones must replace
    // it to show their own size.
    ASSERT_EQ(ErrorOf("shot " + picture), "");
    // The scale is the smaller of width / 1334 and height / 750. For 1024x768 that is 0.768, so
    // the button of 80 measures 61 and starts 90 * 0.768 = 69 from the right edge, at 955. For
    // 2560x1080 it is 1.44, which gives 115 and 2560 - 130 = 2430.
    for (const auto& [size, rect] :
         {std::pair{"1024x768", R"([955, 8, 61, 61])"}, {"2560x1080", R"([2430, 14, 115, 115])"}}) {
        SCOPED_TRACE(size);
        ASSERT_EQ(ErrorOf(fmt::format("size {}", size)), "");
        // The anchor holds the corner, so the rectangle is right only if the layout has followed
        // the new size and not merely the picture.
        EXPECT_EQ(mSession.Execute("get Wnd/Corner/Close")["rect"], Json::parse(rect));
        ASSERT_EQ(ErrorOf("shot " + picture), "");
        const auto bytes = Port<Files>::Get().Read(picture);
        // Both this and the decoded picture are asserted, since the next lines read through them.
        ASSERT_TRUE(bytes);
        const auto image = DecodePng(*bytes);
        ASSERT_TRUE(image);
        EXPECT_EQ(fmt::format("{}x{}", image->Width, image->Height), size);
    }
    // A side of zero is refused with a message that names the input and shows the form wanted.
    EXPECT_EQ(ErrorOf("size 0x768"), "0x768 is not a size like 1334x750");
}

}  // namespace
}  // namespace brisolet::drive
