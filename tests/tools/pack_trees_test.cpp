/*
 * Checks how XML for layouts and scenes is built up from reusable pieces and styles, and how the
 * result is written. The Kit test works in memory and compares expanded elements as text, while
 * the others run the whole packer. The mistakes show that an error is reported where the faulty
 * value was written, which may be the piece or its user.
 */
#include "pack/trees/kit.h"
#include "tools/pack_test.h"

namespace brisolet::pack {
namespace {

// A param attribute declares a parameter with its default. The icon's is empty, so the "if" leaves
// out the Icon unless a button gives one. "go" builds on "plain" and changes just the sprite.
constexpr const char* kPieces = R"(<Pieces>
  <Style for="Button" name="plain" tag="Sprite" param.text="ok" param.icon="" width="200" sprite="grey">
    <With.Button sound="click"/>
    <Label name="Label" text="$text" size="30"/>
    <Sprite name="Icon" if="$icon" sprite="${icon}_small"/>
  </Style>
  <Style for="Button" name="go" style="plain" sprite="green"/>
  <Piece name="dialog" tag="Panel" param.tint="" color="$tint">
    <Object name="Frame"><Button name="Close" style="plain" text="close"/></Object>
  </Piece>
</Pieces>)";

/// One line, with sorted attributes.
std::string Outline(Element element) {
    // The element is a copy, so sorting it doesn't touch the caller's. Children keep their order,
    // which is part of what is compared.
    std::ranges::sort(element.Attributes, {}, &Element::Attribute::Name);
    std::string text = element.Tag;
    for (const auto& attribute : element.Attributes) text += fmt::format(" {}={}", attribute.Name, attribute.Value);
    for (const Element& child : element.Children) text += " [" + Outline(child) + "]";
    return text;
}

TEST(Kit, BuildsElementsOnPiecesAndStyles) {
    // The second case changes the existing With.Button instead of adding another, and appends the
    // unknown Glow at the end. The third reaches by name into the dialog and restyles its Close
    // button; the empty tint leaves no colour attribute. In the fourth, "a:false" fills both n and
    // hide: "false" counts as no, so a stays, and x counts as yes, so b goes.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Button style="go" text="buy" width="9"/>)",
         "Sprite sprite=green width=9 [With.Button sound=click] [Label name=Label size=30 text=buy]"},
        {R"(<Button style="plain" icon="gem"><Glow/><With.Button sound="pop"/><Object name="Label" remove="true"/></Button>)",
         "Sprite sprite=grey width=200 [With.Button sound=pop] [Sprite name=Icon sprite=gem_small] [Glow]"},
        {R"(<Window use="dialog"><Object name="Frame"><Object name="Close" style="go" text="bye">
              <Label name="Label" size="20"/></Object></Object></Window>)",
         "Panel [Object name=Frame [Sprite name=Close sprite=green width=200 [With.Button sound=click] "
         "[Label name=Label size=20 text=bye]]]"},
        {R"(<Row><Each of="1..2" as="i"><Each of="a:false b:x" as="n:hide"><Cell name="$n$i" unless="$hide"/></Each></Each></Row>)",
         "Row [Cell name=a1] [Cell name=a2]"},
        {R"(<Label raw="$4.99 $$each"/>)", "Label raw=$4.99 $each"},
    };
    Problems problems;
    Kit kit(problems);
    // The pieces must be added before an element that uses them is expanded.
    kit.Add("pieces", Element::Read({"pieces.xml", "pieces", kPieces}, problems).value());
    for (const auto& [xml, expected] : cases) {
        EXPECT_EQ(Outline(kit.Expand(Element::Read({"a.xml", "a", xml}, problems).value())), expected);
    }
    EXPECT_EQ(problems.Report(), "");
}

using PackedTrees = PackTest;

TEST_F(PackedTrees, OnlyAssetsAreWrittenAndUnderTheirStem) {
    ASSERT_EQ(PackOnly({{"layouts/kit/box.xml", R"(<BoxCollider size="2"/>)"},
                        {"layouts/shop/Shop.xml",
                         R"(<Window use="kit/box"><Animator name="a&amp;b\n" clips="Bob"/></Window>)"},
                        {"scenes/Bob.xml", "<Clips/>"}}),
              "");
    // The root is named after the file's stem, and its folder is dropped. The written \n becomes a
    // real line break, which is escaped in the output like the ampersand.
    EXPECT_EQ(
        Resource("Shop.tree"),
        "<BoxCollider size=\"2\" name=\"Shop\">\n<Animator name=\"a&#38;b&#10;\" clips=\"Bob\"/>\n</BoxCollider>\n");
    // The root element decides the kind, so this file becomes clips although it lies among the
    // scenes.
    EXPECT_EQ(Resource("Bob.clips"), "<Clips/>\n");
    EXPECT_FALSE(Written().contains("resources/box.tree"));
}

TEST_F(PackedTrees, MistakesAreBlamedOnWhereTheyWereWritten) {
    const auto with = [](std::string_view element, std::string_view piece = "<Object/>") {
        return FileSet{{"scenes/A.xml", fmt::format("<Scene>\n\n{}</Scene>", element)},
                       {"layouts/kit/p.xml", std::string(piece)}};
    };
    const std::string picture = "<Object param.icon=''>\n<SpriteRenderer sprite='$icon'/></Object>";
    ExpectRefused({
        {with("<Oven/>"), R"(scenes/A.xml:3: unknown component "Oven")"},
        {with("<Object x='1' x='2'/>"), R"(scenes/A.xml:3: "x" is given twice)"},
        {with("<Object use='kit/q'/>"), R"(scenes/A.xml:3: there is no piece "kit/q"; did you mean "kit/p"?)"},
        {with("<Object style='go'/>"), R"(scenes/A.xml:3: <Object> has no style "go")"},
        {with("<Object use='kit/p'/><Object use='kit/p'/>", "<Object x='far'/>"),
         R"(layouts/kit/p.xml:1: "far" is no value)"},
        {with("<Object use='kit/p' icon='gem'/>", picture), R"(scenes/A.xml:3: there is no sprite "gem")"},
        {with("<Object use='kit/p'/>", "<Object name='$who'/>"), "layouts/kit/p.xml:1: $who needs a param.who"},
        {with("<Object use='kit/p'/>", "<Object>\n<Object use='kit/p'/></Object>"),
         R"(layouts/kit/p.xml:2: "kit/p" is built on itself)"},
        {with("<Label text='12:00'/><Label text='你好'/>"), R"(scenes/A.xml:3: there is no text key "你好")"},
        {{{"scenes/A.xml", "<Clips>\n<Clip name='a' length='1'>\n<Track property='taste' keys='0:0'/></Clip></Clips>"}},
         "scenes/A.xml:3: "},
        {{{"layouts/x/A.xml", "<Object/>"}, {"scenes/A.xml", "<Scene/>"}},
         R"(scenes/A.xml:1: the object tree "A" is already)"},
    });
}

}  // namespace
}  // namespace brisolet::pack
