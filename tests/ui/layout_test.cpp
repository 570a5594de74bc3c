/*
 * Lays out widgets from XML in a window, runs frames, and compares places in design pixels from
 * the middle. The first tests cover areas, anchors, followers, grids and tables; the Scrolling
 * ones drive a list with fingers, wheel and springs. Much depends on when a place is read: some
 * must be right at once, others after one frame, and a scrolled list after it has come to rest.
 */
#include "engine/draw/camera.h"
#include "support/ui_test.h"
#include "ui/label.h"
#include "ui/layout/follow_target.h"
#include "ui/layout/grid.h"
#include "ui/layout/scroll_view.h"
#include "ui/sprite.h"

namespace brisolet::ui {
namespace {

using Layouts = UiTest;

TEST_F(Layouts, AWidgetsAreaFollowsItsPivotOrWhatItStretchesTo) {
    Screen::Resize({2000, 750});
    const struct {
        const char* attributes;
        Rect expected;
    } cases[] = {
        {R"(width="40" height="20" pivot="top-left")", {{0, -20}, {40, 0}}},
        {R"(width="-40" height="20")", {{0, -10}, {0, 10}}},
        {R"(stretch="parent" margin="1 2 3 4")", {{1, -48}, {197, 46}}},
        {R"(stretch="parent" margin="150 0")", {{150, -50}, {150, 50}}},
        {R"(stretch="screen")", {{-1000, -375}, {1000, 375}}},
        {R"(stretch="cover" width="100" height="50")", {{-1000, -500}, {1000, 500}}},
    };
    // The outer widget reaches from x = 0 to 200, with a plain Object between it and the inner
    // one. Margins go left, bottom, right, top, so "1 2 3 4" gives 0 + 1, -50 + 2, 200 - 3 and 50
    // - 4. A margin of 150 on both sides would turn the area inside out, so its width ends at 0.
    // To cover 2000 x 750 at 2:1 takes 2000 x 1000.
    for (const auto& [attributes, expected] : cases) {
        const auto xml = fmt::format(
            R"(<Widget width="200" height="100" pivot="left"><Object><Widget name="It" {}/></Object></Widget>)",
            attributes);
        EXPECT_EQ(Show(xml).Find<Widget>("*/It")->Area(), expected) << attributes;
    }
}

TEST_F(Layouts, AnchorsAndStretchedPicturesFollowTheWindow) {
    Object& window = Show(R"(<Widget stretch="screen">
        <Anchor name="Corner" side="bottom-right" x="-10" y="20"/><Sprite name="Shade" stretch="parent"/>
    </Widget>)");
    auto& shade = *window.Find<Sprite>("Shade");
    // Half of 1334 x 750 is (667, -375) at this corner, and the offset of (-10, 20) gives (657,
    // -355). A clone has to be in place just as early.
    EXPECT_EQ(PlaceOf(window.Find("Corner")), Vec2(657, -355)) << "before any frame";
    EXPECT_EQ(PlaceOf(&window.Find("Corner")->Clone(&window)), Vec2(657, -355));
    EXPECT_EQ(shade.CurrentMesh().Positions.at(0), Vec2(-667, -375));

    Screen::Resize({1334, 1000});
    Run();
    EXPECT_EQ(PlaceOf(window.Find("Corner")), Vec2(657, -480));
    EXPECT_EQ(shade.CurrentMesh().Positions.at(0), Vec2(-667, -500));
}

TEST_F(Layouts, AChangingLabelRebuildsNoOtherWidget) {
    struct Counter final : Widget {
        int Builds = 0;
        void BuildMesh(Mesh& mesh) override {
            ++Builds;
            mesh.AddQuad({Vec2(0), Vec2(10)}, {}, kWhite);
        }
    };
    Object& table = Show(R"(<Table><Label name="Price"><Object name="Under"/></Label><Object name="Beside"/></Table>)");
    // One counter sits on the table, one below the label and one beside it, where the table moves
    // it as the label grows.
    const Counter* counters[] = {&table.Add<Counter>(), &table.Find("Price/Under")->Add<Counter>(),
                                 &table.Find("Beside")->Add<Counter>()};
    // Each price is wider than the last, so the table has to lay itself out again each time.
    for (const int price : {1, 100, 10000}) {
        table.Find<Label>("Price")->SetNumber(price);
        Run();
        Engine::BuildDrawList();
    }
    for (const Counter* counter : counters) EXPECT_EQ(counter->Builds, 1);
}

TEST_F(Layouts, AFollowerCoversItsSceneObject) {
    Object::Create("Main Camera").Add<Camera>();
    Object& oven = Object::Create("Oven");
    oven.SetPosition({2, -1, 0});
    Object& bar = Show("<FollowTarget/>");
    bar.Get<FollowTarget>()->SetTarget(&oven);
    // The follower is in place as soon as it has a target. 75 design pixels go to one world unit
    // here.
    EXPECT_EQ(PlaceOf(&bar), Vec2(150, -75));
    oven.SetPosition({-2, 0, 0});
    Run();
    oven.Destroy();
    Run();
    // With its target gone, the bar stays where it last was.
    EXPECT_EQ(PlaceOf(&bar), Vec2(-150, 0));
}

TEST_F(Layouts, AGridPlacesItsShownChildren) {
    const struct {
        const char* attributes;
        std::vector<Vec2> expected;
    } cases[] = {
        {R"(cell="100 50")", {{-100, 0}, {0, 0}, {100, 0}}},
        {R"(cell="100 50" wrap="2")", {{-50, 25}, {50, 25}, {0, -25}}},
        {R"(cell="100 50" wrap="2" pivot="top-left")", {{0, 0}, {100, 0}, {0, -50}}},
        {R"(cell="100 50" direction="vertical" pivot="bottom")", {{0, 100}, {0, 50}, {0, 0}}},
        {R"(cell="100 50" direction="vertical" wrap="2" pivot="top-right")", {{-100, 0}, {-100, -50}, {0, 0}}},
        {R"(cell="0")", {{0, 0}, {0, 0}, {0, 0}}},
    };
    for (const auto& [attributes, expected] : cases) {
        auto& grid = *Show(fmt::format(R"(<Grid {}><Object active="false"/><Object/></Grid>)", attributes)).Get<Grid>();
        Run();
        // The hidden first child stays as the template for the rows and takes up no cell. The
        // shown one has to be gone, as three places are expected.
        grid.Clear();
        for (int i = 0; i < 3; ++i) grid.AddRow(*grid.GetObject().Child(0));
        Run();
        std::vector<Vec2> places;
        for (const Object* row : grid.Rows()) places.push_back(PlaceOf(row));
        // With wrap="2" the third cell starts a new line, which the pivot aligns: centred at x =
        // 0, or at the left for top-left. Vertical grids fill a column first.
        EXPECT_EQ(places, expected) << attributes;
    }
}

TEST_F(Layouts, ATableMakesRoomInTheSameFrameForWhatGrowsInIt) {
    Object& table = Show(R"(<Table direction="vertical" pivot="top" gap="10" scale="0">
        <Grid name="Packs" direction="vertical" cell="100"><Widget name="Row" width="80" height="100" active="false"/></Grid>
        <Widget name="Note" width="40" height="20" pivot="bottom-left" scale="2"/>
        <Widget name="Last" width="10" height="10"/>
    </Table>)");
    // The scale of 0 makes all sizes in the world vanish, so the layout has to reckon in local
    // ones, and the test reads local positions.
    Run();
    for (int i = 0; i < 2; ++i) table.Find<Grid>("Packs")->AddRow(*table.Find("Packs/Row"));
    Run();
    // Two rows take 200 and the gap 10, then the note takes 20 x 2, which puts its bottom at -250.
    // Being 80 wide and centred, it starts at x = -40.
    EXPECT_EQ(Vec2(table.Find("Note")->LocalPosition()), Vec2(-40, -250));
    table.Find<Widget>("Note")->SetHeight(50);
    Run();
    // At height 50 the note takes 100 and ends at -310. After the gap, the middle of the last
    // widget is 5 below -320.
    EXPECT_EQ(Vec2(table.Find("Last")->LocalPosition()), Vec2(0, -325));
}

/// Ten rows of 100 in a window that reaches from y = 100 down to y = -200.
class Scrolling : public UiTest {
protected:
    Scrolling() {
        for (int i = 0; i < 10; ++i) mGrid.AddRow(*mGrid.Find("Row"), std::to_string(i));
        Run();
    }

    // Row 0 has its middle at y = 50 when nothing is scrolled. Tests that remove rows must
    // therefore keep this one.
    float Scrolled() const { return PlaceOf(mGrid.Find("0")).y - 50; }
    // Leaves the finger down, so that the caller decides when it lifts. Fewer frames make a faster
    // drag.
    static void Drag(float from, float to, int frames) {
        Down({0, from});
        for (int i = 1; i <= frames; ++i) Move({0, glm::mix(from, to, float(i) / float(frames))});
    }
    static void Rest() { Run(180); }

    ScrollView& mView = *Show(R"(<ScrollView y="-50" width="400" height="300"><Grid direction="vertical" cell="100">
        <Button name="Row" width="300" height="100" click="A" active="false"/>
    </Grid></ScrollView>)")
                             .Get<ScrollView>();
    // Declared after mView, because it is looked up in it, and both are ready before the
    // constructor adds the rows.
    Grid& mGrid = *mView.Find<Grid>("Grid");
};

TEST_F(Scrolling, FollowsAFingerOnARowWhileItsWindowStaysPut) {
    EXPECT_EQ(Scrolled(), 0);
    Drag(-150, 50, 10);
    Run(30);
    Up();
    Rest();
    EXPECT_EQ(Scrolled(), 200) << "a finger that stopped before it lifted throws nothing";
    Tap({0, 110});
    Tap({0, 90});
    Tap({0, -190});
    Tap({0, -210});
    // The window ends at 100 and -200, so the first and last taps miss. With 200 scrolled away, y
    // = 90 is 210 down the list, in row 2, and y = -190 is 490 down, in row 4. The drag itself,
    // though it began on a row, clicked nothing.
    EXPECT_EQ(mHandlers.Take(), (Calls{"A:2", "A:4"}));
}

TEST_F(Scrolling, GlidesOnUntilItIsCaughtAndSpringsBackFromItsEnds) {
    Drag(-150, -50, 10);
    Up();
    Run(10);
    Down({0, 0});
    const float caught = Scrolled();
    // The finger moved the list by 100, so more than 30 came from gliding.
    EXPECT_GT(caught, 130);
    Up();
    Rest();
    EXPECT_EQ(Scrolled(), caught);

    Drag(-190, 90, 2);
    Up();
    Rest();
    // The contents are 1000 high and the window 300, so 700 is the far end.
    EXPECT_EQ(Scrolled(), 700);

    mView.ResetPosition();
    Drag(90, -190, 20);
    // The finger pulled 280 beyond the start, of which the list follows half at most. A row is
    // then removed during the drag, and the list must still return to 0.
    EXPECT_LT(Scrolled(), -40);
    EXPECT_GT(Scrolled(), -140);
    mGrid.Find("1")->Destroy();
    Up();
    Rest();
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_FALSE(mView.IsMoving());
}

TEST_F(Scrolling, WheelAndSpringsStopAtTheEndsOfTheContents) {
    const auto turn = [](float notches) { Input::TurnWheel({0, notches}, OnScreen({0, 0})); };
    const struct {
        std::function<void()> action;
        float expected;
    } steps[] = {
        {[&] { turn(-2); }, 220},
        {[&] { turn(50); }, 0},
        {[&] { mView.CenterOn(*mGrid.Find("5")); }, 400},
        {[&] {
             mView.SpringTo({0, -50});
         },
         350},
        {[&] { mView.CenterOn(*mGrid.Find("9")); }, 700},
        {[&] {
             std::ranges::for_each(std::array{"2", "3", "4", "5", "6", "7", "8", "9"},
                                   [&](auto name) { mGrid.Find(name)->Destroy(); });
         },
         0},
    };
    // Each step starts where the one before came to rest. Row 5 has its middle 550 down, less half
    // a window makes 400. Row 9 would need 800 and stops at 700. Two rows are shorter than the
    // window, so they go back to 0.
    for (const auto& [action, expected] : steps) {
        action();
        Rest();
        EXPECT_EQ(Scrolled(), expected);
    }
}

TEST_F(Scrolling, SnapsToAChildWhenAskedTo) {
    mGrid.GetObject().Add<CenterOnChild>();
    Drag(-150, 20, 10);
    Run(30);
    Up();
    Rest();
    // The drag ends at 170. Row 3 is in the middle at 200 and row 2 at 100, so the list settles on
    // the nearer row 3.
    EXPECT_EQ(Scrolled(), 200);
}

}  // namespace
}  // namespace brisolet::ui
