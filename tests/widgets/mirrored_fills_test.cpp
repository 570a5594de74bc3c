/*
 * Checks how the symmetric sprite forms cover an area with mirrored copies of one piece of art.
 * Each test alters a `SampleFill`, builds it with `MeshOf` and compares positions, texture
 * coordinates or colours, mostly quad by quad through `QuadIn`. Quads are matched by index, so the
 * order in which the parts are appended is checked along with their shapes. Plain forms give one
 * quad a part, sliced forms up to nine.
 */
#include "support/sprite_fills.h"

namespace brisolet::ui {
namespace {

using enum ESpriteType;

// Sides run left, bottom, right, top with y growing upwards, so the top half of the 100 by 80 area
// is y 40 to 80.
constexpr Sides kLeft{0, 0, 50, 80}, kRight{50, 0, 100, 80}, kTop{0, 40, 100, 80}, kBottom{0, 0, 100, 40};
constexpr Sides kTopLeft{0, 40, 50, 80}, kTopRight{50, 40, 100, 80};
constexpr Sides kBottomLeft{0, 0, 50, 40}, kBottomRight{50, 0, 100, 40};
// A mirrored axis is written with its two ends swapped: {16, 0, 0, 16} reads the 16 wide art from
// right to left.
constexpr Sides kAsDrawn{0, 0, 16, 16}, kMirrorX{16, 0, 0, 16}, kMirrorY{0, 16, 16, 0}, kMirrorBoth{16, 16, 0, 0};

// A flip leaves the areas and their order alone and trades the texture coordinates. Under `Both`
// the quarter at the bottom right shows the art as drawn, where without a flip the one at the top
// left does.
TEST(MirroredFills, PlainFormsMirrorTheArtIntoEachPart) {
    const struct {
        ESpriteType Type;
        EFlip Flip;
        std::vector<Sides> Areas, Uvs;
    } cases[] = {
        {Y_Sym, EFlip::Nothing, {kLeft, kRight}, {kAsDrawn, kMirrorX}},
        {Y_Sym, EFlip::Horizontally, {kLeft, kRight}, {kMirrorX, kAsDrawn}},
        {X_Sym, EFlip::Nothing, {kTop, kBottom}, {kAsDrawn, kMirrorY}},
        {Quarter,
         EFlip::Nothing,
         {kTopLeft, kBottomLeft, kBottomRight, kTopRight},
         {kAsDrawn, kMirrorY, kMirrorBoth, kMirrorX}},
        {Quarter,
         EFlip::Both,
         {kTopLeft, kBottomLeft, kBottomRight, kTopRight},
         {kMirrorBoth, kMirrorX, kAsDrawn, kMirrorY}},
    };
    for (const auto& c : cases) {
        SpriteFill fill = SampleFill(c.Type);
        fill.Flip = c.Flip;
        fill.Tint = {1, 0.5f, 0.25f, 0.5f};
        fill.HasGradient = true;  // which the plain forms ignore
        const Mesh mesh = MeshOf(fill);
        // Four vertices a quad, all in the plain tint: 8 for a half form, 16 for a quarter.
        EXPECT_EQ(mesh.Colors, std::vector(4 * c.Areas.size(), fill.Tint));
        for (size_t quad = 0; quad < c.Areas.size(); ++quad) {
            EXPECT_EQ(QuadIn(mesh.Positions, quad), c.Areas[quad]);
            EXPECT_EQ(QuadIn(mesh.Uvs, quad), c.Uvs[quad]);
        }
    }
}

/// The four edges of a grid along one axis.
struct Edges {
    // Here a `Sides` holds four successive edges of one axis, which bound three cells, and not a
    // box.
    Sides At, Uv;
};

TEST(MirroredFills, SlicedFormsTradeTheBordersOfAMirroredAxis) {
    // Borders of 1 and 3 cut the 16 wide art at 1 and 16 - 3 = 13; those of 2 and 4 cut its height
    // at 2 and 12. The `Back` lists run the same cuts downwards.
    constexpr Sides kU{0, 1, 13, 16}, kBackU{16, 13, 1, 0}, kV{0, 2, 12, 16}, kBackV{16, 12, 2, 0};
    // In the mirrored right half the border of 3 comes first, so the cuts fall at 50 + 3 = 53 and
    // 100 - 1 = 99.
    const Edges wide{{0, 1, 97, 100}, kU}, left{{0, 1, 47, 50}, kU}, right{{50, 53, 99, 100}, kBackU};
    const Edges tall{{0, 2, 76, 80}, kV}, top{{40, 42, 76, 80}, kV}, bottom{{0, 4, 38, 40}, kBackV};
    const Edges flippedLeft{{0, 3, 49, 50}, kBackU}, flippedRight{{50, 51, 97, 100}, kU};
    const Edges flippedTop{{40, 44, 78, 80}, kBackV}, flippedBottom{{0, 2, 36, 40}, kV};
    // `PixelSize` scales the borders in the area and not in the art. At 20 the lower border ends
    // at 2 * 20 = 40 and the upper one begins at 80 - 4 * 20 = 0, below it.
    const Edges crossedTall{{0, 40, 0, 80}, kV};
    const struct {
        ESpriteType Type;
        EFlip Flip;
        float PixelSize;
        std::vector<std::pair<Edges, Edges>> Passes;
    } cases[] = {
        {SlicedQuarter, EFlip::Nothing, 1, {{left, top}, {left, bottom}, {right, top}, {right, bottom}}},
        {SlicedQuarter,
         EFlip::Vertically,
         1,
         {{left, flippedTop}, {left, flippedBottom}, {right, flippedTop}, {right, flippedBottom}}},
        {Sliced_Y_Sym, EFlip::Nothing, 1, {{left, tall}, {right, tall}}},
        {Sliced_Y_Sym, EFlip::Horizontally, 1, {{flippedLeft, tall}, {flippedRight, tall}}},
        {Sliced_X_Sym, EFlip::Nothing, 1, {{wide, top}, {wide, bottom}}},
        // Borders too wide for their part cross.
        {Sliced_Y_Sym,
         EFlip::Nothing,
         20,
         {{{{0, 20, -10, 50}, kU}, crossedTall}, {{{50, 110, 80, 100}, kBackU}, crossedTall}}},
    };
    for (const auto& c : cases) {
        SpriteFill fill = SampleFill(c.Type);
        fill.Flip = c.Flip;
        fill.PixelSize = c.PixelSize;
        const Mesh mesh = MeshOf(fill);
        // Nine quads of four vertices a pass. This has to be an ASSERT, because the loop below
        // indexes by that count.
        ASSERT_EQ(mesh.Positions.size(), 36 * c.Passes.size());
        for (size_t quad = 0; quad < 9 * c.Passes.size(); ++quad) {
            const auto& [x, y] = c.Passes[quad / 9];
            // Cells go column by column, each from the bottom up: quad 5 is column 1, row 2.
            const size_t column = quad % 9 / 3, row = quad % 3;
            EXPECT_EQ(QuadIn(mesh.Positions, quad), (Sides{x.At[column], y.At[row], x.At[column + 1], y.At[row + 1]}));
            EXPECT_EQ(QuadIn(mesh.Uvs, quad), (Sides{x.Uv[column], y.Uv[row], x.Uv[column + 1], y.Uv[row + 1]}));
        }
    }
}

TEST(MirroredFills, EveryCellIsAppendedEvenWhenItHasNoArea) {
    const struct {
        ESpriteType Type;
        ECellType Center;
        // Parts times cells times four: 4 * 9 * 4 = 144, and 4 * 8 * 4 = 128 once the centre is
        // left out. A plain quarter has no centre cell to drop, and types outside the enum give
        // nothing.
        size_t Vertices;
    } cases[] = {
        {SlicedQuarter, ECellType::Tiled, 144},
        {SlicedQuarter, ECellType::Invisible, 128},
        {Sliced_Y_Sym, ECellType::Invisible, 64},
        {Sliced_X_Sym, ECellType::Sliced, 72},
        {Quarter, ECellType::Invisible, 16},
        {static_cast<ESpriteType>(11), ECellType::Sliced, 0},
        {static_cast<ESpriteType>(-1), ECellType::Sliced, 0},
    };
    for (const auto& c : cases) {
        SpriteFill fill = SampleFill(c.Type);
        fill.Area.Max.x = 0;
        // One border above 0 keeps the sliced forms sliced; with all four at 0 they would fall
        // back to the plain ones.
        fill.Border = {0, 0, 0, 4};
        fill.CenterCell = c.Center;
        EXPECT_EQ(MeshOf(fill).Positions.size(), c.Vertices) << static_cast<int>(c.Type);
    }
}

TEST(MirroredFills, WithoutABorderThePlainTwinDraws) {
    for (const auto& [sliced, plain] :
         {std::pair{SlicedQuarter, Quarter}, {Sliced_Y_Sym, Y_Sym}, {Sliced_X_Sym, X_Sym}}) {
        SpriteFill fill = SampleFill(sliced);
        fill.Border = Vec4(0);
        // The twin is built without these two settings, so equal meshes show that the fallback
        // ignores both.
        fill.HasGradient = true;
        fill.CenterCell = ECellType::Invisible;
        const Mesh mesh = MeshOf(fill), twin = MeshOf(SampleFill(plain));
        EXPECT_EQ(mesh.Positions, twin.Positions);
        EXPECT_EQ(mesh.Uvs, twin.Uvs);
        EXPECT_EQ(mesh.Colors, twin.Colors);
    }
}

TEST(MirroredFills, EachSlicedPartCarriesTheWholeGradient) {
    SpriteFill fill = SampleFill(Sliced_X_Sym);
    fill.PixelSize = 2;
    fill.Tint.r = 0.5f;
    fill.HasGradient = true;
    fill.GradientBottom.r = 0;
    // The fractions are taken of the full height of 80, though each part is 40 high. With pixel
    // size 2 the borders are 4 and 8, which gives 0, 0.025, 0.45 and 0.5 in both parts.
    const float rows[] = {0, 0.5f * 4 / 80, 0.5f * (1 - 8.0f / 80), 0.5f};
    const Mesh mesh = MeshOf(fill);
    ASSERT_EQ(mesh.Colors.size(), 72u);
    for (size_t vertex = 0; vertex < 72; ++vertex) {
        // Vertices 1 and 2 of a quad lie on its upper edge. Vertex 5 is in row 1 and upper, so it
        // takes rows[2].
        const bool isUpper = vertex % 4 == 1 || vertex % 4 == 2;
        EXPECT_FLOAT_EQ(mesh.Colors[vertex].r, rows[vertex / 4 % 3 + isUpper]) << vertex;
    }
}

}  // namespace
}  // namespace brisolet::ui
