/*
 * Checks text on its way from a pattern or key to glyphs on the screen. The plain tests cover
 * formatting, colour tags and UTF-8 as functions on strings. Those on the Text fixture need the
 * engine and a small translation table, and mostly judge a label by its text, its size or its
 * number of quads. The last ones let frames or seconds pass, since typing, floating and input
 * happen over time.
 */
#include "engine/core/time.h"
#include "engine/draw/screen.h"
#include "engine/engine_test.h"
#include "engine/scene/prefab.h"
#include "ui/label.h"
#include "ui/root.h"
#include "ui/text/floating_text.h"
#include "ui/text/glyph_cache.h"
#include "ui/text/markup.h"
#include "ui/text/text_input.h"
#include "ui/text/typewriter.h"
#include "ui/text/unicode.h"

namespace brisolet::ui {
namespace {

// An index past the last argument or a malformed placeholder stays in the text as written. D pads
// with zeros without counting the sign, so -5 under D3 is -005, and it has no effect on a string.
// Doubled braces become single ones, which is why three around 0 give {7}.
TEST(Format, FillsPlaceholdersAndLeavesWhatItCannotFill) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{1} of {0}, {1}", "cake of 7, cake"},
        {"{0:D2}:{2:D3} {1:D9}", "07:-005 cake"},
        {"{{0}} {{{0}}}", "{0} {7}"},
        {"{3} {x} {} {-1}", "{3} {x} {} {-1}"},
        {"} { {0} {0", "} { 7 {0"},
    };
    for (const auto& [pattern, expected] : cases) EXPECT_EQ(FormatText(pattern, 7, "cake", -5), expected);
}

TEST(Markup, ColourTagsLeaveTheTextAndColourWhatTheyEnclose) {
    std::string text = "金[00FFff]¥6[-]![1][00GG00]";
    const auto colors = TakeColorTags(text);
    EXPECT_EQ(text, "金¥6![1][00GG00]");
    // There is one entry per character left, not per byte: 金¥6! and [1] make seven and [00GG00]
    // eight more. Entries 1 and 2 are ¥ and 6; the rest have no colour of their own.
    std::vector<std::optional<Color>> expected(15);
    expected[1] = expected[2] = Rgb(0x00ffff);
    EXPECT_EQ(colors, expected);
}

// Each bad byte gives its own question mark: a character cut short after two bytes gives two, an
// overlong form two, and an encoded surrogate three.
TEST(Unicode, MalformedBytesBecomeQuestionMarks) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"aé金🍰", "aé金🍰"}, {"a\xe9\x87", "a??"}, {"\x80z\xff", "?z?"}, {"\xc0\xaf", "??"}, {"\xed\xa0\x80", "???"},
    };
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(EncodeUtf8(DecodeUtf8(bytes)), expected);
}

class Text : public EngineTest {
protected:
    Text() {
        std::string table =
            "key|ChineseSimplified|English|Japanese;确定|确定|OK|決定;第{0}关|第{0}关|Level {0}|第{0}面";
        // The table's columns are separated by 0x1f and its rows by 0x1e; the literal uses | and ;
        // to stay readable, so neither may occur in a test text.
        std::ranges::replace(table, '|', '\x1f');
        std::ranges::replace(table, ';', '\x1e');
        EXPECT_FALSE(Port<Files>::Get().Write("/resources/localization", table));
    }

    template <class T = Label>
    static T& Make(std::string_view xml) {
        return *Prefab(xml).Instantiate(&Root::GetOrCreate()).Get<T>();
    }

    // A space has no quad, while an outline or a shadow adds one for each letter.
    static size_t QuadsOf(Label& label) { return label.CurrentMesh().Positions.size() / 4; }
};

TEST_F(Text, LabelsWithAKeyFollowTheLanguageEvenWhileHidden) {
    Label& fromLayout = Make(R"(<Label text="确定" active="false"/>)");
    Label& fromCode = Make("<Label/>");
    Label& overwritten = Make(R"(<Label text="确定"/>)");
    fromCode.SetLocalized("第{0}关", 12);
    overwritten.SetText("确定");
    EXPECT_EQ(fromCode.Text(), "第12关");
    EXPECT_EQ(QuadsOf(fromCode), 4u);
    // The language changes below after a label has come and gone, which must not disturb the
    // others.
    Make("<Label/>").GetObject().Destroy();
    Frames(1);

    Localization::SetLanguage(*LanguageNamed("English"));
    EXPECT_EQ(fromLayout.Text(), "OK");
    // "Level 12" has eight characters, and the space is not drawn. The hidden label has followed
    // too, and the clone below has both the key and its argument.
    EXPECT_EQ(QuadsOf(fromCode), 7u);
    EXPECT_EQ(fromCode.GetObject().Clone(nullptr).Get<Label>()->Text(), "Level 12");
    // SetText ends the tie to the key, even though the new text is spelled like one.
    EXPECT_EQ(overwritten.Text(), "确定");
}

TEST_F(Text, AKeyWithoutATranslationShowsAndIsReported) {
    Label& label = Make(R"(<Label text="取消"/>)");
    // The keys are themselves Chinese, so in the starting language a key that the table lacks is
    // no fault.
    EXPECT_EQ(label.UntranslatedKey(), std::nullopt);
    Localization::SetLanguage(ELanguage::Japanese);
    EXPECT_EQ(label.Text(), "取消");
    EXPECT_EQ(label.UntranslatedKey(), "取消");

    // The report names the pattern with its placeholder, not the filled text, and survives the
    // text being joined to another.
    label.SetText(Localize("剩余{0}个", 3) + "!");
    EXPECT_EQ(label.Text(), "剩余3个!");
    EXPECT_EQ(label.UntranslatedKey(), "剩余{0}个");

    // Translating a text that is already translated is not reported, nor is a pattern like +{0},
    // though the table has neither.
    for (const std::string& fine :
         {Localize(Localize("第{0}关", 3)), Localize(Localize("确定")), Localize("+{0}", 3)}) {
        label.SetText(fine);
        EXPECT_EQ(label.UntranslatedKey(), std::nullopt) << fine;
    }
}

TEST_F(Text, LinesBreakWhereTheLanguageAllows) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"warm maple syrup", "warm|maple|syrup"},
        {"a\n\nb", "a||b"},
        {"一二三四五六", "一二三四|五六"},
        {"一二三四。五", "一二三|四。五"},  // a full stop never starts a line
        {"甘いシロップ", "甘いシ|ロップ"},
        {"가나 다라마", "가나|다라마"},
        {"for 10\u00a0min", "for|10\u00a0min"},
        // Wrapped Chinese, Japanese and Korean never end on a lone letter, unless the text broke the line itself
        // or the line above would be left with one; Latin text wraps as it did.
        {"一二三四五", "一二三|四五"},
        {"料理を出す", "料理を|出す"},
        {"一二三四\n五", "一二三四|五"},
        {"一二三四 五", "一二三|四 五"},
        {"가나다라 마", "가나다라|마"},
        {"warm maple syrup a", "warm|maple|syrup a"},
    };
    // At size 25 a width of 100 holds four full-width letters. Five would leave 五 alone on the
    // second line, so 四 moves down to join it and the lines hold three and two.
    for (const auto& [text, expected] : cases) {
        TextLayout layout;
        layout.Arrange(text, ELanguage::ChineseSimplified, {.FontSize = 25, .Width = 100, .Wraps = true});
        std::u32string lines;
        for (const auto& line : layout.Lines()) {
            // The spaces and newlines at which a line was broken lie outside First to End, so they
            // do not show up in the result.
            for (size_t i = line.First; i < line.End; ++i) lines += layout.Letters()[i].Character;
            lines += U'|';
        }
        EXPECT_EQ(EncodeUtf8(lines), std::string(expected) + "|");
    }
}

TEST_F(Text, ALabelWrapsThenShrinksThenOverflows) {
    const struct {
        std::string_view Box;
        float Shrink;
        bool Overflows;
    } cases[] = {
        {"", 1, false},
        {R"(width="120")", 0.75f, false},
        {R"(width="120" height="50")", 1, false},
        {R"(width="120" height="20")", 0.75f, false},
        {R"(width="60")", 0.5f, true},
        {R"(width="-5" height="0")", 0.5f, true},
    };
    // Eight letters of 20 are 160 wide. A width of 120 alone shrinks them by 120 / 160 = 0.75,
    // while a height of 50 leaves room for a second line and so for full size. Shrinking stops at
    // 0.5: 80 is still wider than 60, so the label overflows, but it keeps all its letters.
    for (const auto& c : cases) {
        Label& label = Make(fmt::format(R"(<Label raw="一二三四五六七八" size="20" {}/>)", c.Box));
        EXPECT_NEAR(label.ShrinkFactor(), c.Shrink, 0.001f) << c.Box;
        EXPECT_EQ(label.Overflows(), c.Overflows) << c.Box;
        EXPECT_EQ(QuadsOf(label), 8u);
    }
    // The raw literal holds a backslash and an n, which the layout turns into a line break. The
    // height is one line of 20 plus one of 20 * 1.5.
    EXPECT_EQ(Make(R"(<Label raw="一二三\n四" size="20" line-spacing="1.5"/>)").Size(), Vec2(60, 50));
}

TEST_F(Text, EachRegionHasItsOwnFormsAndOnlyStrangersLackAGlyph) {
    const auto shapeIn = [](ELanguage language) {
        return Font::Rasterize(Font::Find(U'骨', language), 32, 0).Coverage;
    };
    EXPECT_NE(shapeIn(ELanguage::ChineseSimplified), shapeIn(ELanguage::Japanese));
    EXPECT_NE(shapeIn(ELanguage::ChineseSimplified), shapeIn(ELanguage::ChineseTraditional));
    // The rune occurs twice but is listed once.
    EXPECT_EQ(Make(R"(<Label raw="ßœ¿ã¥×\n金體あ한ᚠᚠ"/>)").MissingGlyphs(), "ᚠ");
}

TEST_F(Text, GlyphsAreDrawnAgainForALargerWindowButNotForAScaledLabel) {
    Label& label = Make(R"(<Label raw="abba" outline="3" shadow="0 -2"/>)");
    const auto drawn = [] {
        Engine::BuildDrawList();
        return GlyphCache::Shared().DrawnCount();
    };
    // Two different letters, each drawn in two forms, make four. The shadow adds quads but no
    // drawing, so the four letters have twelve quads.
    EXPECT_EQ(drawn(), 4u);
    EXPECT_EQ(QuadsOf(label), 12u);
    label.GetObject().SetLocalScale(1.7f);
    label.SetText("baba");
    EXPECT_EQ(drawn(), 4u);
    Screen::Resize({2560, 1440});
    // The count only grows: the four glyphs are drawn once more at the new size.
    EXPECT_EQ(drawn(), 8u);
}

TEST_F(Text, AFullCacheLetsGoOfPagesThatNoLabelUses) {
    Label& label = Make(R"(<Label raw="kept"/>)");
    // Weak pointers are used here and below because a shared one would itself keep the page alive.
    const std::weak_ptr<const Texture> kept = label.CurrentMesh().Runs.front().Page;
    std::vector<std::weak_ptr<const Texture>> pages;
    // Big glyphs are requested until one page more than the limit has been seen. A page is noted
    // only when it differs from the one before.
    for (char32_t c = U'亜'; pages.size() < GlyphCache::kMostPages + 1; ++c) {
        const auto& page = GlyphCache::Shared().Find(Font::Find(c, ELanguage::Japanese), 400, 0).Page;
        if (pages.empty() || pages.back().lock() != page) pages.push_back(page);
    }
    EXPECT_FALSE(kept.expired());
    EXPECT_TRUE(pages[1].expired());
}

TEST_F(Text, TheTypewriterTypesWhileGameTimeStandsStill) {
    Time::SetScale(0);
    Label& label = Make(R"(<Label raw="pancakes"><With.Typewriter speed="10"/></Label>)");
    auto& typewriter = *label.Get<Typewriter>();
    // Ten letters a second for 0.35 seconds is 3.5, and only whole letters show. The same time is
    // enough for all of "tea" further down.
    Seconds(0.35f);
    EXPECT_EQ(QuadsOf(label), 3u);
    typewriter.Finish();
    EXPECT_EQ(QuadsOf(label), 8u);

    label.SetText("tea");
    typewriter.Restart();
    EXPECT_TRUE(typewriter.IsTyping());
    Seconds(0.35f);
    EXPECT_FALSE(typewriter.IsTyping());
    EXPECT_EQ(QuadsOf(label), 3u);
}

TEST_F(Text, AFloatingTextStaysThenLeaves) {
    auto& floating = Make<FloatingText>("<FloatingText/>");
    floating.Add("+5", kWhite, 0.8f);
    floating.Add("+1", kWhite);
    EXPECT_GT(floating.GetObject().Child(0)->LocalPosition().y, 0);
    // By 1.2 seconds the plain text has gone, while the extra 0.8 still holds the other one. Both
    // are gone at 2 seconds.
    Seconds(1.2f);
    ASSERT_EQ(floating.GetObject().ChildCount(), 1);
    EXPECT_EQ(floating.GetObject().GetInChildren<Label>()->Text(), "+5");
    Seconds(0.8f);
    EXPECT_EQ(floating.GetObject().ChildCount(), 0);
}

TEST_F(Text, AnInputEditsByCharacterAndShowsWhatIsBeingComposed) {
    auto& input = Make<TextInput>(
        R"(<TextInput width="200" height="60" label="Label" limit="4"><Label name="Label"/></TextInput>)");
    const auto tap = [](Vec2 point) {
        Input::TouchDown(0, point);
        Input::TouchUp(0);
        Frames(3);
    };
    const auto type = [](std::string_view text, std::vector<EKey> keys = {}) {
        Input::Type(text);
        for (const EKey key : keys) Input::PressKey(key);
        Frames(1);
    };
    // Nothing has been tapped yet, so the input has no focus and this text is lost.
    type("unheard");
    tap(Screen::Size() / 2.0f);
    // Left puts the caret before b, and Backspace then removes 金 as one character, although it is
    // three bytes long. What is being composed shows at the caret, between a and b, but is not yet
    // part of Text.
    type("a金b", {EKey::Left, EKey::Backspace});
    Input::Compose("bi");
    Frames(1);
    EXPECT_EQ(input.Text(), "ab");
    EXPECT_EQ(input.Find<Label>("Label")->Text(), "abib");

    Input::Compose("");
    // The newline is dropped and the limit of four counts characters, so after 币 there is room for
    // just the 1.
    type("币\n123");
    EXPECT_EQ(input.Find<Label>("Label")->Text(), "a币1b");
    // A tap outside takes the focus away, so the Backspace that follows changes nothing.
    tap({5, 5});
    type("", {EKey::Backspace});
    EXPECT_EQ(input.Text(), "a币1b");
}

}  // namespace
}  // namespace brisolet::ui
