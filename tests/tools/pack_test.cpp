/*
 * Checks the packer as a whole: which file goes into which bundle, what the lists for the server
 * say, whether a repeated pack gives the same bytes, and how translated texts are merged. The
 * tests share the content of Diner(), which some of them extend or pack again over earlier output.
 */
#include "tools/pack_test.h"

#include <nlohmann/json.hpp>

namespace brisolet::pack {
namespace {

using Packer = PackTest;

// Nine columns without ChineseSimplified, for which the key itself then stands in.
const std::string kHeader = "key,ChineseTraditional,English,Japanese,Korean,Spanish,French,German,Portuguese\n";

// Content with a bundle of one scene, one art folder and one tune, and a bundle with nothing in
// it. No bundle lists the effect, so it has to land among the loose resources.
FileSet Diner() {
    return {{"bundles.toml", "version = 7\n[diner]\nscenes = ['Diner']\nart = ['diner']\nsounds = ['Tune']\n[spare]"},
            {"art/diner/a.svg", "<svg><symbol id='stool' viewBox='0 0 4 4'><circle r='3'/></symbol></svg>"},
            {"audio/music/Tune.abc", "X:1\nM:4/4\nL:1/4\nK:C\ncdef|"},
            {"audio/effects/a.sfx", "Ui/Hiss: synth 0.1 whitenoise"},
            {"scenes/Diner.xml", "<Scene><SpriteRenderer sprite='stool'/></Scene>"}};
}

TEST_F(Packer, BundlesHoldWhatThePlanListsAndAreListedWithTheirHash) {
    ASSERT_EQ(PackOnly(Diner()), "");
    const FileSet written = Written();
    const auto diner = Bundle::Open(written.at("packaged/diner"));
    ASSERT_TRUE(diner);
    for (const std::string name : {"Diner.tree", "diner-1.png", "sprites", "Tune.sound"}) {
        EXPECT_TRUE(diner->File(name)) << name;
        // What a bundle holds mustn't be written a second time as a loose file.
        EXPECT_FALSE(written.contains("resources/" + name)) << name;
    }
    EXPECT_TRUE(written.contains("resources/Ui/Hiss.sound"));
    EXPECT_TRUE(Bundle::Open(written.at("packaged/spare")));

    const auto server = nlohmann::json::parse(written.at("packaged/sc.txt"));
    EXPECT_EQ(server["VERSION_RES"], 7);
    // The server's file repeats the whole bundle list, so both have to agree.
    EXPECT_EQ(server["AssetBundleInfoList"], nlohmann::json::parse(written.at("packaged/abc.txt")));
    const auto& entry = server["AssetBundleInfoList"]["List"][0];
    EXPECT_EQ(entry["AssetName"], "diner");
    EXPECT_EQ(entry["Hash"], Bundle::HashOf(written.at("packaged/diner")));
    EXPECT_NEAR(entry["SizeKB"].get<double>(), written.at("packaged/diner").size() / 1024.0, 1);
}

TEST_F(Packer, TheSameSourcesGiveTheSameBytesAndNothingStaleStays) {
    ASSERT_EQ(PackOnly(Diner()), "");
    const FileSet first = Written();
    {
        // With no program to be found, sounds can only come from the cache.
        const std::string path = getenv("PATH");
        // The old value was copied first, since setenv may overwrite what getenv points to. The
        // check inside is an EXPECT, as an ASSERT would leave the test before PATH is restored.
        setenv("PATH", "/nowhere", true);
        EXPECT_EQ(PackOnly(Diner()), "");
        setenv("PATH", path.c_str(), true);
        EXPECT_TRUE(Written() == first);
    }
    // Without the cache all is made anew, and in another time zone, so a local time written into a
    // file would show as a difference.
    fs::remove_all(mFolders.Cache);
    setenv("TZ", "EAST-9", true);
    ASSERT_EQ(PackOnly(Diner()), "");
    EXPECT_TRUE(Written() == first);

    // Just an empty plan is left, so the old bundle must go, and so must the folder that its last
    // sound leaves behind.
    ASSERT_EQ(PackOnly({}), "");
    EXPECT_FALSE(fs::exists(mFolders.Output / "packaged/diner"));
    EXPECT_FALSE(fs::exists(mFolders.Output / "resources/Ui"));
}

TEST_F(Packer, ThePlanIsChecked) {
    FileSet reachesIntoBundle = Diner();
    reachesIntoBundle["layouts/Hud.xml"] = "<SpriteRenderer sprite='stool'/>";
    // The layout is in no bundle, so it can't count on a sprite that arrives with one. The last
    // mistake is a syntax error, of which just the place is checked.
    ExpectRefused({
        {reachesIntoBundle, R"(layouts/Hud.xml:1: the sprite "stool" is only in the bundle diner)"},
        {{{"bundles.toml", "[a]\nsounds = ['Hum']"}}, R"(bundles.toml:2: there is no sound "Hum")"},
        {{{"bundles.toml", "[a]\nmusic = []"}}, "bundles.toml:2: a bundle holds only"},
        {{{"bundles.toml", "\n['../a']"}}, "bundles.toml:2: expected"},
        {{{"bundles.toml", "\n[a"}}, "bundles.toml:2: "},
    });
}

TEST_F(Packer, TextsBecomeOneTableInWhichTheFirstFileWins) {
    const std::string report =
        PackOnly({{"text/a.csv", kHeader + "# Sums\r\n{0}加{1},t{0}{1},\"{1}, "
                                           "\"\"and\"\"\\n{0}\",j{0}{1},k{0}{1},s{0}{1},f{0}{1},g{0}{1},p{0}{1}\r\n"
                                           "好,t,e,j,k,s,f,g,p"},
                  {"text/b.csv", "ChineseSimplified," + kHeader + "c,好,T,E,J,K,S,F,G,P\nc,Tip,t,e,j,k,s,f,g,p\n"}});
    // A key repeated in another file gives a warning and the pack goes on, whereas a repeat within
    // one file is refused.
    EXPECT_EQ(report, "text/b.csv:2: warning: \"好\" is already translated at text/a.csv:4\n");
    std::string table = Resource("localization");
    // The table separates cells with 0x1f and rows with 0x1e, which are swapped for characters
    // that can be read in a failure.
    std::ranges::replace(table, '\x1f', '|');
    std::ranges::replace(table, '\x1e', '/');
    // Doubled quotes become one, a written \n becomes a line break, and placeholders may change
    // their order, as in the English cell.
    EXPECT_EQ(table,
              "key|ChineseSimplified|ChineseTraditional|English|Japanese|Korean|Spanish|French|German|Portuguese/"
              "{0}加{1}|{0}加{1}|t{0}{1}|{1}, \"and\"\n{0}|j{0}{1}|k{0}{1}|s{0}{1}|f{0}{1}|g{0}{1}|p{0}{1}/"
              "好|好|t|e|j|k|s|f|g|p/Tip|c|t|e|j|k|s|f|g|p");
}

TEST_F(Packer, TextMistakesNameTheirLine) {
    const auto rows = [](std::string text) { return FileSet{{"text/a.csv", kHeader + text}}; };
    // A cell with just a space counts as empty. The comma in "yes, chef" isn't quoted, so it
    // splits the cell and makes ten of nine.
    ExpectRefused({
        {{{"text/a.csv", "key,English"}}, R"(text/a.csv:1: the header lacks the column "ChineseTraditional")"},
        {rows("好,t, ,j,k,s,f,g,p"), "text/a.csv:2: the English cell is empty"},
        {rows("好,t,e,j,k,s,f,g{0},p"), "text/a.csv:2: the German cell's placeholders are {0}, but should be none"},
        {rows("好,t,yes, chef,j,k,s,f,g,p"), "text/a.csv:2: 10 cells where the header has 9"},
        {rows("好,t,\"e,j,k,s,f,g,p"), "text/a.csv:2: a quoted cell"},
        {rows("好,t,e,j,k,s,f,g,p\n好,t,e,j,k,s,f,g,p"), R"(text/a.csv:3: the text key "好" is already defined)"},
    });
}

}  // namespace
}  // namespace brisolet::pack
