/*
 * Checks in what order sprites are drawn and when they share a draw call. Each square carries a
 * number in the red of its colour; Engine::Draw hands the calls to NotingRenderer, which reads the
 * numbers back. A result such as {{1, 3}, {2}} therefore means two calls, the first with squares 1
 * and 3.
 */
#include "engine/draw/screen.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/engine_test.h"
#include "engine/quiet_renderer.h"

namespace brisolet {
namespace {

/// Notes each call's quads by the red of their colour.
class NotingRenderer final : public QuietRenderer {
public:
    void Draw(Color, std::span<const DrawCall> calls) override {
        Quads.clear();
        for (const DrawCall& call : calls) {
            auto& marks = Quads.emplace_back();
            for (size_t i = 0; i < call.Vertices.size(); i += 4) marks.push_back(call.Vertices[i].Color.r);
            // Vertices 1 and 3 of a quad are opposite corners. Each call overwrites the value, so
            // the last quad of the last call remains.
            LastQuad = {call.Vertices.last(4)[1].Position, call.Vertices.last(4)[3].Position};
        }
    }

    std::vector<std::vector<int>> Quads;
    Rect LastQuad;
};

class Drawing : public EngineTest {
protected:
    using Calls = std::vector<std::vector<int>>;

    Object& Square(int mark, float x, int page = 0, Object* parent = nullptr) {
        Object& object = Object::Create("Square", parent);
        object.SetLocalPosition({x, 0, 0});
        auto& sprite = object.Add<SpriteRenderer>();
        // A frame of this many pixels is one scene unit wide and high.
        sprite.SetFrame({.Page = mPages[page], .Size = Vec2(kPixelsPerSceneUnit)});
        sprite.SetColor(Rgb(mark << 16));
        return object;
    }
    Calls Drawn() {
        Engine::Draw();
        return mRenderer.Quads;
    }

    NotingRenderer& mRenderer = Port<Renderer>::Provide<NotingRenderer>();
    std::shared_ptr<Texture> mPages[2] = {std::make_shared<Texture>(Image{}), std::make_shared<Texture>(Image{})};
};

TEST_F(Drawing, OrderIsGroupThenSortingLayerThenDepthThenTree) {
    SortingLayer::Define({"Back", "Default"});
    Object& grouped = Square(6, 0);
    grouped.Add<DrawGroup>().GroupDepth = 1;
    Object& deep = Square(4, 0);
    deep.SetDepth(5);
    Square(5, 0, 0, &deep);
    Object& first = Square(2, 0);
    Object& second = Square(3, 0);
    Object& behind = Square(1, 0);
    // Even a depth of 100 does not bring it forward, as the sorting layer is compared first.
    behind.SetDepth(100);
    behind.SetSortingLayer(*SortingLayer::Named("Back"));
    EXPECT_EQ(Drawn(), (Calls{{1, 2, 3, 4, 5, 6}}));

    const Object* backToFront[] = {&behind, &first, &second, &deep, deep.Child(0), &grouped};
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) EXPECT_EQ(DrawList::IsInFront(*backToFront[i], *backToFront[j]), i > j);
    }
}

TEST_F(Drawing, PagesMergeOnlyWhereNothingLiesBetweenAndOffScreenIsLeftOut) {
    Square(1, 0, 0);
    Object& between = Square(2, 5, 1);
    Square(3, 0, 0);
    Square(4, 50, 0);
    EXPECT_EQ(Drawn(), (Calls{{1, 3}, {2}}));
    // Square 2 now covers part of squares 1 and 3, so moving 3 into the first call would wrongly
    // draw it beneath 2.
    between.SetLocalPosition({0.5f, 0, 0});
    EXPECT_EQ(Drawn(), (Calls{{1}, {2}, {3}}));
    between.SetLocalPosition({1, 0, 0});  // edge to edge, in the same coarse cells
    EXPECT_EQ(Drawn(), (Calls{{1, 3}, {2}}));
    between.SetLocalPosition({0.99f, 0, 0});
    EXPECT_EQ(Drawn(), (Calls{{1}, {2}, {3}}));
}

TEST_F(Drawing, TheDesignAreaStaysWholeInAWindowOfAnotherShape) {
    Square(1, 0);
    Drawn();
    // A frame has already been drawn at the old size, so the new one must take effect afterwards.
    // The square stays in the middle, at 2668 / 2 and 3000 / 2.
    Screen::Resize({2668, 3000});
    Drawn();
    EXPECT_EQ(mRenderer.LastQuad, Rect::Around({1334, 1500}, {150, 150}));
}

}  // namespace
}  // namespace brisolet
