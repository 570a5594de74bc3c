/*
 * Checks the quads that sprites are drawn with. The first tests build a SpriteFill by hand and
 * look only at the area, corners and texture coordinates of its mesh. The later ones make a Sprite
 * from layout XML, change its frame, type or picture name, and read CurrentMesh afterwards. Both
 * count on four corners in a row making one quad.
 */
#include "ui/sprite.h"

#include "engine/engine_test.h"
#include "engine/scene/prefab.h"
#include "support/sprite_fills.h"

namespace brisolet::ui {
namespace {

using enum ESpriteType;

// Adds up the shoelace formula quad by quad, joining a quad's last corner to its first: corner 7
// goes back to 4. The absolute value is taken once at the end, so quads that overlap count twice
// and quads of opposite winding would cancel out.
float CoveredArea(const Mesh& mesh) {
    float twice = 0;
    for (size_t i = 0; i < mesh.Positions.size(); ++i) {
        const Vec2 from = mesh.Positions[i], to = mesh.Positions[i % 4 == 3 ? i - 3 : i + 1];
        twice += from.y * to.x - from.x * to.y;
    }
    return std::abs(twice) / 2;
}

TEST(StockFills, CoverTheWidgetOnceAndCopeWithNoRoom) {
    for (const ESpriteType type : {Simple, Sliced, Tiled, Filled, Advanced}) {
        for (const Vec2 size : {Vec2(100, 80), Vec2(2, 3), Vec2(0, 80)}) {
            SpriteFill fill = SampleFill(type);
            fill.Area.Max = size;
            fill.CenterCell = fill.TopCell = ECellType::Tiled;
            const Mesh mesh = MeshOf(fill);
            EXPECT_NEAR(CoveredArea(mesh), size.x * size.y, 0.1f) << static_cast<int>(type);
            // The right area could still lie in the wrong place, so the corners must stay inside
            // too.
            for (const Vec2 corner : mesh.Positions) EXPECT_TRUE(fill.Area.Contains(corner));
        }
    }
}

TEST(StockFills, TheLastTileIsCutAndNotSqueezed) {
    const Mesh mesh = MeshOf(SampleFill(Tiled));
    // 100 / 16 makes six whole tiles and a rest of 4, hence seven columns; 80 / 16 makes five
    // rows. Quad 6 ends the first row.
    ASSERT_EQ(mesh.Positions.size(), 4u * 7 * 5);
    EXPECT_EQ(QuadIn(mesh.Positions, 6), (Sides{96, 0, 100, 16}));
    EXPECT_EQ(QuadIn(mesh.Uvs, 6), (Sides{0, 0, 4, 16}));
}

TEST(StockFills, FilledShowsItsAmountFromTheRightEnd) {
    const struct {
        EFillDirection Direction;
        bool Inverted;
        Rect Shown;
    } cases[] = {
        {EFillDirection::Horizontal, false, {{0, 0}, {25, 80}}},
        {EFillDirection::Horizontal, true, {{75, 0}, {100, 80}}},
        {EFillDirection::Vertical, false, {{0, 0}, {100, 20}}},
        {EFillDirection::Radial, false, {{49.9f, 39.9f}, {100, 80}}},
        {EFillDirection::Radial, true, {{0, 39.9f}, {50.1f, 80}}},
    };
    for (const auto& c : cases) {
        SpriteFill fill = SampleFill(Filled);
        fill.Direction = c.Direction;
        fill.Inverted = c.Inverted;
        fill.Amount = 0.25f;
        const Mesh mesh = MeshOf(fill);
        EXPECT_NEAR(CoveredArea(mesh), 2000, 0.1f);
        for (const Vec2 corner : mesh.Positions) EXPECT_TRUE(c.Shown.Contains(corner));
    }
}

class Sprites : public EngineTest {
protected:
    static Sprite& Make(std::string_view xml) { return *Prefab(xml).Instantiate().Get<Sprite>(); }

    const SpriteFrame mFrame{.Uv = {{0, 1}, {1, 0}}, .Size = {40, 20}};
};

TEST_F(Sprites, ALayoutChoosesTheFillAndACloneKeepsIt) {
    Sprite& sprite = Make(R"(<Sprite fill="y-sym" flip="y"/>)");
    sprite.SetFrame(mFrame);
    Sprite& clone = *sprite.GetObject().Clone(nullptr).Get<Sprite>();
    EXPECT_EQ(clone.Size(), Vec2(80, 20));
    // The second half mirrors the first, so U runs from 1 to 0. V runs from 0 to 1 because the
    // flip reverses the frame's 1 to 0.
    EXPECT_EQ(QuadIn(clone.CurrentMesh().Uvs, 1), (Sides{1, 0, 0, 1}));
    clone.SetType(Quarter);
    EXPECT_EQ(clone.CurrentMesh().Positions.size(), 16u);
    EXPECT_FALSE(Prefab(R"(<Sprite fill="eighth"/>)").Problems().empty());
}

TEST_F(Sprites, AnIconKeepsItsShapeInItsBox) {
    Sprite& icon = Make(R"(<Sprite fit="true" width="100" height="100"/>)");
    icon.SetFrame(mFrame);
    // The scale is the smaller of 100 / 40 and 100 / 20, so 40 by 20 becomes 100 by 50, centred.
    EXPECT_EQ(QuadIn(icon.CurrentMesh().Positions, 0), (Sides{-50, -25, 50, 25}));
}

TEST_F(Sprites, PlainColourIsDrawnButAMissingPictureIsNot) {
    Sprite& sprite = Make(R"(<Sprite width="10" height="10"/>)");
    EXPECT_EQ(sprite.CurrentMesh().Positions.size(), 4u);
    EXPECT_FALSE(sprite.IsPictureMissing());
    for (const std::string_view name : {"nowhere", ""}) {
        sprite.SetSprite(name);
        EXPECT_TRUE(sprite.CurrentMesh().Positions.empty());
        EXPECT_EQ(sprite.IsPictureMissing(), !name.empty());
    }
}

}  // namespace
}  // namespace brisolet::ui
