/*
 * Packs CSV tables and decodes them with the row types that the game uses. One test follows good
 * rows from several files into both places they are written to, the other goes through mistakes in
 * cells, keys and references between tables.
 */
#include "data/codec/table_file.h"
#include "data/tables/row_fields.h"
#include "tools/pack_test.h"

namespace brisolet::pack {
namespace {

using TablePacker = PackTest;
using testing::ElementsAre;

TEST_F(TablePacker, RowsOfSeveralFilesAreJoinedInOrderAndPackedTwice) {
    ASSERT_EQ(PackOnly({
                  {"tables/ChapterBase.csv", "# Towns\nID,Name,Type\n3,\"Up, hill\",1\n1,,\n"},
                  {"tables/ChapterBase/b.csv", "CacheScene,ID\nan inn|bar,2\n"},
                  {"tables/ChapterBase/a.csv", "ID,Pre\n9,-1\n"},
                  {"tables/LevelSetup/one.csv", "ID,Order,MinSpawn\n1,1 2 0|3 0 0,6000\n"},
                  {"tables/RegionAliasBase.csv", "ID\n1\n2\n3\n"},
              }),
              "");

    const auto chapters = DecodeTable<ChapterBase>(Resource("ChapterBase")).value();
    std::vector<int> ids;
    ids.reserve(chapters.size());
    for (const ChapterBase& chapter : chapters) ids.push_back(chapter.ID);
    // The file named after the table comes first, then those in its folder by name, so a.csv
    // precedes b.csv. Within a file the rows keep their order and aren't sorted by ID.
    ASSERT_THAT(ids, ElementsAre(3, 1, 9, 2));
    EXPECT_EQ(chapters[0].Name, "Up, hill");
    EXPECT_EQ(chapters[0].Type, EChapterType::HUODONG);
    // An empty cell, like a column that a file leaves out, is accepted. Columns are matched by
    // name, so b.csv can put ID last.
    EXPECT_EQ(chapters[1].Name, "");
    EXPECT_EQ(chapters[2].Pre, -1);
    EXPECT_THAT(chapters[3].CacheScene, ElementsAre("an inn", "bar"));
    // Spaces and bars both separate numbers, and the groups end up in one flat list.
    EXPECT_THAT(DecodeTable<LevelSetup>(Resource("LevelSetup")).value().at(0).Order, ElementsAre(1, 2, 0, 3, 0, 0));

    const auto bundle = Bundle::Open(Written().at("packaged/table"));
    int tables = 0;
    ForEachTable([&]<class Manager>() {
        const std::string name(Fields<typename Manager::Row>::kName);
        // A table counts if the bundle has it with the same bytes as the loose resource. Just four
        // have a source here, so the tables without rows must be written too.
        tables += bundle->File(name) && *bundle->File(name) == Resource(name);
    });
    EXPECT_EQ(tables, 44);
}

TEST_F(TablePacker, MistakesAreRefusedWithTheirLine) {
    const auto mistake = [](const std::string& table, const char* text, const std::string& report) {
        const std::string file = "tables/" + table + ".csv";
        return Mistake{{{file, text}}, file + report};
    };
    // Comment lines and the header count as lines. 2147483648 is one more than a 32-bit int holds.
    // ShopPay's key is made of both columns, so "1,1" is fine and the second "1,0" is refused.
    // Sublevel may name 1, its own row, but not the absent 2.
    ExpectRefused({
        mistake("ItemBases", "ID\n", ":1: there is no table \"ItemBases\"; did you mean \"ItemBase\""),
        mistake("ItemBase", "# Items\nID,Nmae\n1,x\n", ":2: there is no column \"Nmae\""),
        mistake("ItemBase", "ID,ID\n", ":1: the column \"ID\" is there twice"),
        mistake("ItemBase", "ID\n1\n2.5\n", ":3: ID takes whole numbers"),
        mistake("ItemBase", "ID\n2147483648\n", ":2: ID takes whole numbers"),
        mistake("ChestRandom", "ID,Golds\n1,5||6\n", ":2: Golds takes whole numbers"),
        mistake("ShopPay", "ID,Plantform\n1,0\n1,1\n1,0\n", ":4: this key is already used at tables/ShopPay.csv:2"),
        {{{"tables/Task.csv", "Id\n1\n"}, {"tables/Task/more.csv", "Id\n1\n"}}, "tables/Task/more.csv:2: this key"},
        mistake("LevelSetup", "ID,Order\n1,0 0 0 0\n", ":2: Order needs"),
        mistake("LevelSetup", "ID,MinWait,MaxWait\n1,2,1\n", ":2: MinWait is above MaxWait"),
        mistake("RegionBase", "ID\n101\n", ":2: ExchangeRate"),
        mistake("RewardBase", "RewardID,Items\n1,1004 2\n", ":2: Items must be pairs"),
        mistake("RegionMachineBase", "ID\n1001\n", ":2: RegionUpgradeBase lacks"),
        mistake("DailyBase", "ID,Reward\n1,7\n", ":2: Reward names 7, which RewardBase lacks"),
        mistake("LevelSetup", "ID,Sublevel\n1,1 2\n", ":2: Sublevel names 2, which LevelSetup lacks"),
        mistake("ChapterChestBase", "ID,Recommendation\n1,0\n2,1\n", ":3: this chest needs 1 keys, but only 0"),
    });
}

}  // namespace
}  // namespace brisolet::pack
