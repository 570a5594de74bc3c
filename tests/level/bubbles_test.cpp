/*
 * Checks what the bubble over a customer's seat shows: the patience bar, the like, the check marks
 * and the count of a chain of serves. A test begins a level, seats customers with their orders and
 * lets time run or serves burgers. It then reads the sprites, labels and active flags of the
 * bubble's parts, which are found by seat and path. The last test measures rectangles, all brought
 * into the bubble's space.
 */
#include <set>
#include <stdexcept>

#include "level/test_kitchen.h"
#include "shell/window/base_window.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/objects.h"
#include "ui/sprite.h"
#include "ui/text/localization.h"

namespace brisolet {
namespace {

using enum ELevelSetupTargetType;
using enum Customer::ECustomerState;

class Bubbles : public KitchenTest {
protected:
    static AliasBox& Bubble(int seat) { return *Level().mAliasBoxList[seat]; }
    static Object& Part(int seat, std::string_view path) { return *At(Bubble(seat).GetObject(), path); }
    static std::string Track(int seat) { return std::string(Part(seat, "*/SpriteCD").Get<ui::Sprite>()->SpriteName()); }
    /// The pictures that the first seat's bar shows over a second.
    std::set<std::string> TracksForASecond() {
        // A set drops repeats, so a blinking bar gives two names and a steady one gives one.
        // Calling this moves the game on by 60 frames.
        std::set<std::string> tracks;
        for (int frame = 0; frame < 60; ++frame) {
            Game().RunFrames(1);
            tracks.insert(Track(0));
        }
        return tracks;
    }
    /// The check slot of the dish served first.
    static const Object& FirstSlot(int seat) {
        for (const Object* slot : Part(seat, "*/GridOk").Children()) {
            if (slot->IsActiveSelf()) return *slot;
        }
        // The result is a reference, so there is no null to return when nothing has been served.
        throw std::logic_error("no check slot");
    }
    static void Serve() {
        Copy(kBun).AddFoodReady(kPatty);
        // A failed ASSERT leaves only this helper. The test that called it goes on.
        ASSERT_TRUE(Level().MachinePressed(Copy(kBun), false));
    }
};

TEST_F(Bubbles, InAForeverWaitLevelTheBarEmptiesAndTheCustomerStays) {
    mLevel.ForeverWait = 1;
    Begin();
    Seat({kBurger});
    // By the test of the like below, the whole patience is about 25 s. The frames watched from
    // 24.5 s on thus begin in the last fifth and run past the end.
    Run(24.5);
    EXPECT_EQ(Bubble(0).GetLinkCustomer()->mState, ANGRY2);
    EXPECT_EQ(TracksForASecond(), (std::set<std::string>{"点菜框底1", "点菜框底2"})) << "the last fifth blinks";

    Run(2);
    EXPECT_TRUE(Bubble(0).isActive());
    EXPECT_EQ(Bubble(0).GetSliderValue(), 0);
    EXPECT_EQ(Bubble(0).GetLinkCustomer()->mState, ANGRY2);
    EXPECT_EQ(TracksForASecond(), std::set<std::string>{"点菜框底1"}) << "past its end the bar stops blinking";
}

TEST_F(Bubbles, ALikeCanBeEarnedWhileHalfThePatienceIsLeft) {
    mLevel.Target = likes;
    Begin();
    Seat({kBurger});
    Object& like = Part(0, "*/SpriteCD/SpriteZan");
    // Half the patience runs out between 12.4 s and 12.6 s.
    Run(12.4);
    EXPECT_TRUE(like.IsActiveSelf());
    Run(0.2);
    EXPECT_FALSE(like.IsActiveSelf());
}

TEST_F(Bubbles, FromTheThirdServeOfAChainTheCheckMarkCountsIt) {
    Begin();
    // Two burgers each, so one serve leaves an order open and the bubble with its check mark in
    // place. The three serves go to seats 0, 1 and 2 in turn.
    for (int seat = 0; seat < 3; ++seat) Seat({kBurger, kBurger});
    for (const int seat : {0, 1, 2}) {
        Serve();
        Run(0.5);
        const Object& label = *At(FirstSlot(seat), "Label");
        EXPECT_EQ(label.IsActiveSelf(), seat == 2) << seat;
        if (seat == 2) {
            EXPECT_EQ(label.Get<ui::Label>()->Text(), "3" + Localize("连上菜"));
        }
    }
}

/// The box round a label's glyphs, outlines included, in the space of another object.
Rect InkOf(ui::Label& label, const Object& space) {
    // Taken from the mesh, since the area of the widget need not match what is drawn.
    const std::vector<Vec2>& corners = label.CurrentMesh().Positions;
    // Starts at a real corner, because an empty rectangle at the origin would stretch the box to
    // there. A label without a mesh makes at() throw.
    Rect ink{corners.at(0), corners.at(0)};
    for (const Vec2& corner : corners) ink = ink.Union({corner, corner});
    return ui::AreaIn(space, label.GetObject(), ink);
}

// The object must have a widget; there is no check for null.
Rect AreaOf(const Object& object, const Object& space) {
    return ui::AreaIn(space, object, object.Get<ui::Widget>()->Area());
}

TEST_F(Bubbles, TheChainCountStandsClearOfTheTickTheOtherDishesTheBarAndTheEdge) {
    Begin();
    Do("language German");
    // Three dishes each, so the counted one has neighbours in the grid to stay clear of.
    for (int seat = 0; seat < 3; ++seat) Seat({kBurger, kBurger, kBurger});
    for (int seat = 0; seat < 3; ++seat) {
        Serve();
        Run(0.5);
    }
    // The check mark has popped to its full size and not yet begun to fade.
    Run(0.3);
    const Object& bubble = Part(2, "Bubble");
    const Object& slot = FirstSlot(2);
    auto& label = *At(slot, "Label")->Get<ui::Label>();
    // Measuring another text would prove nothing, so the test stops here.
    ASSERT_EQ(label.Text(), "3× Kombo");
    const Rect ink = InkOf(label, bubble);
    const Rect bar = AreaOf(Part(2, "Bubble/SpriteCD"), bubble);
    const Rect tick = AreaOf(*At(slot, "Sprite"), bubble);
    // The other dishes keep to their own rows of the grid.
    const float row = Part(2, "Bubble/GridOk").Get<ui::Grid>()->CellSize().y;
    // Wide enough that only its top and bottom matter. The sides are checked against the bubble.
    const Rect ownRow = ui::AreaIn(bubble, slot, Rect::Around(Vec2(0), {1000, row}));
    // Inside the rim, which is drawn on the bubble's outer few pixels.
    constexpr float kRim = 4;
    const Rect inside = AreaOf(bubble, bubble);
    EXPECT_FALSE(ink.Overlaps(tick)) << "over the check mark";
    EXPECT_FALSE(ink.Overlaps(bar)) << "over the patience bar";
    EXPECT_GE(ink.Min.y, ownRow.Min.y) << "over the dish below";
    EXPECT_LE(ink.Max.y, ownRow.Max.y) << "over the dish above";
    EXPECT_GE(ink.Min.x, inside.Min.x + kRim) << "over the rim";
    EXPECT_LE(ink.Max.x, inside.Max.x - kRim) << "over the rim";
}

}  // namespace
}  // namespace brisolet
