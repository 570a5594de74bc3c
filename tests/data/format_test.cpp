// Holds our files against protoc, which shares no code with the game.

#include <cstdio>

#include "support/player_test.h"
#include "support/test_tables.h"

namespace brisolet {
namespace {

// Runs the protoc program in a shell and compares what it writes with the game's own save record
// and tables. Protoc() carries the bytes there and back, and the tests use it in both directions:
// protoc reads what the game wrote, and the game loads what protoc wrote from text. A save is hex
// text on the game's side and raw bytes on protoc's, so the tests convert between the two. A
// nonzero exit of protoc fails the test but still returns what was read.
std::string Protoc(std::string_view option, std::string_view input) {
    std::string escaped;
    // Three octal digits for every byte, so 0x0A goes as \012. A quote in the input would
    // otherwise end the shell's string, and a zero byte would end the command.
    for (const unsigned char byte : input) escaped += fmt::format("\\{:03o}", byte);
    const std::string command =
        fmt::format("printf '{}' | protoc -I '{}/tests/data' {} formats.proto", escaped, BRISOLET_SOURCE_DIR, option);
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // An int, because EOF must stay distinct from the byte 0xFF, which binary output may contain.
    for (int byte; (byte = fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    EXPECT_EQ(pclose(pipe), 0) << option;
    return output;
}

using Format = PlayerTest;

TEST_F(Format, ASaveIsByteForByteWhatProtocWrites) {
    PlayerData data;
    // HeartTime needs 60 bits, so a narrowing to 32 bits would show in the comparison.
    data.UserAttrib = {.Name = "玩家", .Heart = -1, .HeartTime = 639'400'000'000'000'000, .ChapterGolds = {0, 300}};
    data.UserAttrib.Comment = true;
    data.UserAttrib.FirstSigninTime = 9;
    // The text below expects this under key 1 with ID 1; 1000 goes into Base, and Key ends at 1.
    data.Packages.BackPack.AddItem(1000, 3);
    // The higher key goes in first, as in protoc's text, so the byte comparison covers the order
    // of the entries too.
    data.PveRecords.List[10020] = {10020, {0}};
    data.PveRecords.List[10010] = {10010, {1}};
    data.TalentDatas.List = {4};
    // A guide numbered 0 must still be written, as an empty message; dropping it would shorten the
    // list.
    data.Guides.List = {{0}, {8}};
    data.Upgrades.List = {{1001, -1, true}};
    data.ChapterChests.List = {{2, 3}};
    data.TaskTypes.List = {{12, 40}};
    data.TaskDailyData = {.LastTime = 5, .Reward = 2};
    data.OnlineData.Time = 12.5f;
    data.HuoDongDatas.List = {{.ID = 3, .GotList = {1, 0}}};
    data.PayDatas.List = {{.OrderNo = "p-1", .State = EPayDataType::cancel, .MonoGateOrderNo = "x"}};
    // Protoc writes just what the text names. The empty messages at its end are needed because our
    // encoder also writes the parts that this test leaves untouched.
    const std::string theirs = Protoc("--encode=PlayerData", R"(
        UserAttrib { Name: "玩家" Heart: -1 HeartTime: 639400000000000000 ChapterGolds: [0, 300] Comment: true
                     FirstSigninTime: 9 }
        Packages { BackPack { Items { key: 1 value { ID: 1 Base: 1000 Num: 3 Attrib { Level: 1 } } } Key: 1 } }
        PveRecords { List { key: 10020 value { ID: 10020 Difficulty: 0 } }
                     List { key: 10010 value { ID: 10010 Difficulty: 1 } } }
        TalentDatas { List: 4 } Guides { List {} List { ID: 8 } } Upgrades { List { ID: 1001 Value: -1 Flag: true } }
        ChapterChests { List { ID: 2 Value: 3 } } TaskTypes { List { ID: 12 Value: 40 } }
        TaskDailyData { LastTime: 5 Reward: 2 } OnlineData { Time: 12.5 } HuoDongDatas { List { ID: 3 GotList: [1, 0] } }
        PayDatas { List { OrderNo: "p-1" State: 4 MonoGateOrderNo: "x" } }
        MainAttrib {} Quests {} Tasks {} AchievementData {} LevelGuides {})");

    const std::string ours = SaveHelper::Encode(data);
    // Compares readable text first, which shows the field that differs; the next check is the
    // strict one, on the bytes.
    EXPECT_EQ(Protoc("--decode=PlayerData", *GlobalScript::ToHexBytes(ours)), Protoc("--decode=PlayerData", theirs));
    EXPECT_EQ(ours, GlobalScript::ToHexString(theirs));
    ASSERT_TRUE(Player().Load(GlobalScript::ToHexString(theirs)));
    EXPECT_EQ(Player().GetSaveDataString(), ours);
}

TEST_F(Format, ASaveFromAnotherWriterLoads) {
    // Level 10010 comes twice, with Difficulty 0 and then 1, and neither value repeats its ID, so
    // the key has to identify the level.
    ASSERT_TRUE(Player().Load(GlobalScript::ToHexString(Protoc("--encode=PlayerData", R"(
        UserAttrib { LiBaoGot: [100, 101] FutureNumber: 0.5 FirstSigninTime: 9 } FutureRecord { Heart: 4 }
        PveRecords { List { key: 10010 value { Difficulty: 0 } } List { key: 10010 value { Difficulty: 1 } } })"))));

    EXPECT_EQ(Player().UserAttrib().LiBaoGot, (std::vector{100, 101}));
    EXPECT_EQ(Player().UserAttrib().FirstSigninTime, 9);
    // FutureRecord brings a Heart of 4 of its own, which must not end up in the player's Heart.
    EXPECT_EQ(Player().UserAttrib().Heart, 0);
    EXPECT_TRUE(Player().CheckLevelFinished(10010));
}

TEST_F(Format, TablesGoToAndFromProtoc) {
    const std::string ours = EncodeTable<RewardBase>({{.RewardID = 7, .Gold = -5, .Items = {"1004", ""}}});
    // The last byte is the key that the bytes before it are XORed with, so first ^ last gives back
    // the first byte of the compressed stream.
    EXPECT_EQ(ours[0] ^ ours.back(), 0x78);  // how a zlib stream begins
    EXPECT_EQ(Protoc("--decode=Rewards", *UnsealTable(ours)),
              "Items {\n  RewardID: 7\n  Gold: -5\n  Items: \"1004\"\n  Items: \"\"\n}\n");

    std::string theirs = Zlib::Compress(Protoc("--encode=Rewards", R"(
        Items { RewardID: 1 FutureNumber: 3 } Items { RewardID: 2 RewardName: "礼包" Items: ["1006", "2"] })"));
    // Seals by hand with a key chosen here, to show that the reader takes the key from the last
    // byte. The order matters: compress, XOR, then append the key itself.
    for (char& byte : theirs) byte ^= '\xc3';
    mFiles.Contents["/resources/RewardBase"] = theirs + '\xc3';
    const RewardBase* reward = RewardBaseManager::Instance().GetItem(2);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->RewardName, "礼包");
    EXPECT_EQ(reward->Items, (std::vector<std::string>{"1006", "2"}));
}

}  // namespace
}  // namespace brisolet
