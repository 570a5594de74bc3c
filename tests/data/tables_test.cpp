/*
 * Checks how tables are looked up by key, what happens when their files are damaged, and what the
 * level check and the random draws give. Most tests provide rows through the test files and ask
 * the table's manager, which logs a fault and goes on with what it has. The expected log texts are
 * exact, so a change of wording or order fails here.
 */
#include "data/consts.h"
#include "support/player_test.h"
#include "support/test_tables.h"

namespace brisolet {
namespace {

using Tables = PlayerTest;

TEST_F(Tables, TheLastRowOfARepeatedKeyWinsAndAllRowsStay) {
    ProvideTable<LoadingTips>({{5, "first"}, {-2, "negative"}, {9, "other"}, {5, "last"}});
    const auto& tips = LoadingTipsManager::Instance();

    EXPECT_EQ(tips.GetItem(5)->Tips, "last");
    EXPECT_EQ(tips.GetItem(-2)->Tips, "negative");
    // Keys on both sides of the stored range and in the gaps within it.
    for (const int absent : {-3, 0, 6, 10}) EXPECT_EQ(tips.GetItem(absent), nullptr);
    EXPECT_EQ(tips.GetAllItem().size(), 4u);
    // The 3 in the message is the index of the repeated row, counted from 0, not its key 5.
    EXPECT_EQ(mLog.Errors, std::vector<std::string>{"TableManager: 存在重复Key表格数据[LoadingTips] ID[3]"});
}

TEST_F(Tables, CompositeKeysFindRowsAndRuns) {
    ProvideTable<RegionUpgradeBase>({{1, 0}, {3, 0}, {3, 1}, {3, 2}, {5, -1, "borrows"}});
    const auto& upgrades = RegionUpgradeBaseManager::Instance();

    EXPECT_EQ(upgrades.GetItem(3, 2), &upgrades.GetAllItem()[3]);
    // The first key counts in units of 2^32 and the second is added. A second key of -1 therefore
    // borrows from the upper half, which gives 5 * 2^32 - 1.
    EXPECT_EQ(upgrades.GetItem((int64_t{5} << 32) - 1)->Name, "borrows");
    EXPECT_EQ(upgrades.GetItems(3).size(), 3u);
    EXPECT_TRUE(upgrades.GetItems(2).empty());
    EXPECT_TRUE(upgrades.GetItems(9).empty());

    std::vector<int> seen;
    // The run goes on while the callback returns true: 0 < 1 continues, 1 < 1 stops, and the row
    // with Lv 2 isn't visited.
    upgrades.ForEach(3, [&](const RegionUpgradeBase& row) { return seen.emplace_back(row.Lv) < 1; });
    EXPECT_EQ(seen, (std::vector{0, 1}));
}

TEST_F(Tables, AMissingOrDamagedTableIsEmptyAndLogged) {
    const std::string good = EncodeTable<DailyBase>({{1, 2}});
    const std::string oneRow = GlobalScript::Serialize(ItemArray<RandomName>{{{1, std::string(1 << 20, 'x')}}});
    // Serialized lists can be joined end to end and stay valid, so nothing but the size limit can
    // refuse this table.
    std::string tooLarge;
    while (tooLarge.size() <= Zlib::kMaxInflatedSize) tooLarge += oneRow;
    // DailyBase loses the last two bytes of its stream but keeps its key byte. TaskType is sealed
    // correctly, yet announces five bytes and holds one. GameStore holds zero bytes, which is a
    // valid table without rows.
    mFiles.Contents = {
        {"/resources/OnlineBase", ""},
        {"/resources/ShopItem", "xy"},
        {"/resources/DailyBase", good.substr(0, good.size() - 3) + good.back()},
        {"/resources/TaskType", SealTable("\x0a\x05\x08")},
        {"/resources/RandomName", SealTable(tooLarge)},
        {"/resources/GameStore", SealTable("")},
    };

    // Goes through the tables without a file as well: all are empty, and GameStore alone is not
    // reported.
    ForEachTable([&]<class Manager>() {
        const std::string_view name = Fields<typename Manager::Row>::kName;
        EXPECT_TRUE(Manager::Instance().GetAllItem().empty()) << name;
        EXPECT_EQ(mLog.Mentions(fmt::format("TableManager: 找不到表格数据数据[{}]", name)), name != "GameStore")
            << name;
    });
}

TEST_F(Tables, TheLevelCheckNamesEachFaultOfAMapPoint) {
    constexpr auto kLevel = ESceneType::INGAME;
    // Row 10010 passes all checks. In 10030 the second sublevel is 10011 where 10030 + 1 = 10031
    // is wanted, and in 10020 there is one sublevel instead of three.
    ProvideTable<LevelSetup>({
        {.ID = 10010, .Type = kLevel, .Sublevel = {10010, 10011, 10012}, .Timer = 300},
        {.ID = 10011, .Type = kLevel, .Recommendation = 1},
        {.ID = 10020, .Type = kLevel, .Sublevel = {10020}, .PreLevel = 10010, .MinWait = 9999},
        {.ID = 10030, .Type = kLevel, .Sublevel = {10030, 10011, 10032}, .Recommendation = 1},
    });
    Consts::CheckLevelSetup();
    EXPECT_EQ(mLog.Errors, (std::vector<std::string>{
                               "levelSetup.Sublevel.Length != 3 same ：10020",
                               "levelSetup.MinWait > 600000 ：10020",
                               "!haveCard ：10020",
                               "levelSetup.Sublevel[0] + 1 != levelSetup.Sublevel[1] ：10030",
                               "levelSetup1.Recommendation > 0 ：10030",
                           }));
}

TEST(RandomDraws, NeverRepeatAndNeverOverrun) {
    const std::vector all{0, 1, 2, 3, 4, 5, 6, 7};
    // Asks for 20 out of 8 numbers and must get the eight, once each.
    const std::vector drawn = Consts::getRandomIntList(8, 20);
    EXPECT_TRUE(std::ranges::is_permutation(drawn, all));
    // A permutation may be in any order, so this is needed to show that the numbers are mixed at
    // all.
    EXPECT_NE(drawn, all);
    EXPECT_EQ(Consts::getRandomIntList(8, 3).size(), 3u);
    EXPECT_TRUE(Consts::getRandomIntList(8, 0).empty());
}

}  // namespace
}  // namespace brisolet
