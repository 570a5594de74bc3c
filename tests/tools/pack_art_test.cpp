/*
 * Packs small SVG sheets and reads the written files back, so that the sprite index, the pages and
 * their pixels are checked together. A test names a sprite, the index gives its page and place,
 * and the decoded page gives the colours. PackOnly has to come first in a test, since the lookups
 * read what the last pack wrote.
 */
#include "engine/assets/packed.h"
#include "engine/assets/png.h"
#include "tools/pack_test.h"

namespace brisolet::pack {
namespace {

class PackedArt : public PackTest {
protected:
    PackedSprite Sprite(std::string_view name) const {
        const auto sprites = ReadSpriteIndex(Resource("sprites"));
        // For an unknown name the search ends at the index's size, so at() throws and fails the
        // test.
        return sprites.at(std::ranges::find(sprites, name, &PackedSprite::Name) - sprites.begin());
    }

    /// As 0xRRGGBBAA, counted in pixels from the sprite's top left.
    uint32_t PixelOf(std::string_view name, int x, int y) const {
        const PackedSprite sprite = Sprite(name);
        const Image page = DecodePng(Resource(sprite.Page)).value();
        // Uv holds fractions of the page, so they are scaled to pixels and rounded. Max.y counts
        // as the top row here. Negative x and y are allowed and reach the pixels around the
        // sprite.
        x += int(std::lround(sprite.Uv.Min.x * float(page.Width)));
        y += int(std::lround(sprite.Uv.Max.y * float(page.Height)));
        uint32_t color = 0;
        for (int i = 0; i < 4; ++i) color = color << 8 | page.Pixels.at((y * page.Width + x) * 4 + i);
        return color;
    }
};

TEST_F(PackedArt, ASymbolBecomesAFrameWithCleanEdges) {
    ASSERT_EQ(PackOnly({{"art/food/a.svg", Sheet(R"(
        <symbol id="煎 饼" viewBox="-2 -6 8 8" data-border="1 2 3 4">
          <rect x="-2" y="-6" width="4" height="4" fill="#f00"/><rect x="4" width="2" height="2" fill="#00f" opacity=".5"/>
        </symbol>
        <symbol id="wide" viewBox="0 0 3000 4" data-scale="1"><rect x="2999" width="1" height="4" fill="#0f0"/></symbol>)")}}),
              "");
    // Size stays in viewBox units, while the page holds two pixels for each. The origin lies 2 of
    // 8 units from the left and 2 of 8 above the bottom, hence the pivot of 0.25. The red square
    // fills pixels 0 to 7 and the blue one 12 to 15.
    const PackedSprite cake = Sprite("煎 饼");
    EXPECT_EQ(cake.Size, Vec2(8, 8));
    EXPECT_EQ(cake.Pivot, Vec2(0.25f, 0.25f));
    EXPECT_EQ(cake.Border, Vec4(1, 2, 3, 4));
    EXPECT_EQ(PixelOf("煎 饼", 7, 7), 0xff0000ff);
    EXPECT_EQ(PixelOf("煎 饼", 8, 7), 0xff000000) << "colour bleeds into clear pixels";
    EXPECT_EQ(PixelOf("煎 饼", -2, -2), 0xff0000ff) << "edges are extruded";
    EXPECT_EQ(PixelOf("煎 饼", 15, 15), 0x0000ff80u) << "alpha is straight";

    EXPECT_EQ(Sprite("wide").Pivot, Vec2(0.5f));
    EXPECT_EQ(PixelOf("wide", 2999, 0), 0x00ff00ffu);
}

TEST_F(PackedArt, ReferencesReachTheSheetThenThePaletteThenOtherSheets) {
    const auto paint = [](std::string_view id, std::string_view color) {
        return fmt::format(R"(<linearGradient id="{}"><stop stop-color="{}"/></linearGradient>)", id, color);
    };
    FileSet content = {{"art/palette.svg", Sheet(paint("ink", "#f00"))},
                       {"art/a/own.svg", Sheet(paint("ink", "#0f0") + R"svg(
            <symbol id="点" viewBox="-1 -1 2 2"><rect x="-1" y="-1" width="2" height="2" fill="url(#ink)"/></symbol>)svg")},
                       {"art/b/user.svg", Sheet(R"svg(<symbol id="row" viewBox="0 0 12 4" data-scale="1">
            <rect width="2" height="2" fill="url(#ink)"/><use href="#点" x="5" y="1"/>
            <use href="#点" x="8" width="4" height="4"/></symbol>)svg")}};
    ASSERT_EQ(PackOnly(content), "");
    // The row's own sheet has no "ink", so the palette's red is used, while the dot keeps the
    // green of its own sheet.
    EXPECT_EQ(PixelOf("row", 0, 0), 0xff0000ff);
    // Without a size, the dot's origin goes to (5, 1), so it covers x 4 to 6 and y 0 to 2. With a
    // size, its box is stretched from (8, 0) to (12, 4).
    EXPECT_EQ(PixelOf("row", 4, 0), 0x00ff00ffu);
    EXPECT_EQ(PixelOf("row", 4, 3), 0u);
    EXPECT_EQ(PixelOf("row", 11, 3), 0x00ff00ffu);
    EXPECT_NE(Sprite("row").Page, Sprite("点").Page);

    // The sheet that draws the row is unchanged here, so its new colour can come only from the
    // palette.
    content["art/palette.svg"] = Sheet(paint("ink", "#00f"));
    ASSERT_EQ(PackOnly(content), "");
    EXPECT_EQ(PixelOf("row", 0, 0), 0x0000ffffu) << "the cache must notice the palette";
}

TEST_F(PackedArt, AFolderOverOnePageKeepsItsSheetsWhole) {
    // By height alone, the page of the taller pair would take one of the others too.
    const auto pair = [](std::string_view name, int height) {
        return Sheet(fmt::format(R"(<symbol id="{0}1" viewBox="0 0 2000 {1}" data-scale="1"/>
                                    <symbol id="{0}2" viewBox="0 0 2000 {1}" data-scale="1"/>)",
                                 name, height));
    };
    ASSERT_EQ(PackOnly({{"art/town/a.svg", pair("tall", 1400)}, {"art/town/b.svg", pair("short", 1200)}}), "");
    EXPECT_EQ(Sprite("tall1").Page, Sprite("tall2").Page);
    EXPECT_EQ(Sprite("short1").Page, Sprite("short2").Page);
    EXPECT_NE(Sprite("tall1").Page, Sprite("short1").Page);
}

TEST_F(PackedArt, MistakesNameTheirLine) {
    const auto sheet = [](std::string_view body) { return FileSet{{"art/a/s.svg", Sheet(body)}}; };
    const std::string dot = R"(<symbol id="dot" viewBox="0 0 1 1"/>)";
    ExpectRefused({
        {sheet("<g>\n</symbol>"), "art/a/s.svg:3: malformed XML"},
        {sheet(R"(<symbol id="a"/>)"), "art/a/s.svg:2: a symbol needs viewBox"},
        {sheet(R"(<symbol id="a" viewBox="0 0 8 8" data-border="5"/>)"), "art/a/s.svg:2: data-border"},
        {sheet(R"(<symbol id="a" viewBox="0 0 3000 8"/>)"), "art/a/s.svg:2: 6000 x 16 pixels"},
        {sheet(dot + "<symbol id='a' viewBox='0 0 8 8'>\n<use href='#dat'/></symbol>"),
         R"(art/a/s.svg:3: nothing has the id "dat"; did you mean "dot"?)"},
        {sheet("<symbol id='a' viewBox='0 0 8 8'><use href='#a'/></symbol>"),
         R"(art/a/s.svg:2: "#a" refers to itself)"},
        {{{"art/a/s.svg", Sheet(dot)}, {"art/b/t.svg", Sheet(dot)}},
         R"(art/b/t.svg:2: the sprite "dot" is already defined at art/a/s.svg:2)"},
    });
}

}  // namespace
}  // namespace brisolet::pack
