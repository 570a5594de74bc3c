/*
 * Tests how the player's record is found at start-up, saved, and kept through failures of the
 * disk. Restart() and SaveAs() play the game's part, while FaultyFiles keeps files in memory and
 * fails the operations that a test selects. The tests compare both the player that loads and the
 * files left behind, over a save, its backup and an older copy in the preferences. Faults must be
 * switched off before a test reads the files back itself.
 */
#include <regex>

#include "support/player_test.h"

namespace brisolet {
namespace {

const std::string kSave = "/home/playerdata.save";
const std::string kBackup = "/home/playerdata.save.bak";
// The name in a fresh record; the cases below tell by it that no stored record was taken.
const std::string kNewPlayer = "玩家";

std::string SaveOf(std::string name) {
    PlayerData data;
    data.UserAttrib.Name = std::move(name);
    return SaveHelper::Encode(data);
}

/// Starts the game again; gives the name of the player that it found.
std::string Restart() {
    // This flag isn't part of the player, so Clear() is not relied on to reset it; a new process
    // would start without it.
    SaveHelper::ReadError = false;
    Player().Clear();
    // Tells a callback that never ran from one that reported success with an empty string.
    std::optional<std::string> answer;
    Player().Register(EOpCode::InGame, RequestInGameCmd{}, [&](const std::string& error) { answer = error; });
    EXPECT_EQ(answer, "");
    return Player().UserAttrib().Name;
}

void SaveAs(std::string name) {
    Player().UserAttrib().Name = std::move(name);
    Player().Save();
}

/// Files on a disk that fails. A failed write leaves half of its bytes behind.
class FaultyFiles final : public MemoryFiles {
public:
    // Asked before each operation, with a rename reported under its target path. While it is
    // empty, nothing fails.
    std::function<bool(std::string_view operation, const std::string& path)> Fails;

    std::optional<std::string> Read(const std::string& path) const override {
        return Failing("read", path) ? std::nullopt : MemoryFiles::Read(path);
    }
    std::error_code Write(const std::string& path, std::string_view bytes) override {
        if (!Failing("write", path)) return MemoryFiles::Write(path, bytes);
        // A broken write still replaces the old contents, so writing straight over the one good
        // file would lose it.
        Contents[path] = bytes.substr(0, bytes.size() / 2);
        return kError;
    }
    std::error_code Rename(const std::string& from, const std::string& to) override {
        return Failing("rename", to) ? kError : MemoryFiles::Rename(from, to);
    }
    std::error_code Remove(const std::string& path) override {
        return Failing("remove", path) ? kError : MemoryFiles::Remove(path);
    }

private:
    static inline const std::error_code kError = std::make_error_code(std::errc::io_error);

    bool Failing(std::string_view operation, const std::string& path) const { return Fails && Fails(operation, path); }
};

using Saving = PlayerTest;

TEST_F(Saving, StartUpFindsTheBestRecordAndTheNextSaveHarmsNone) {
    using Text = std::optional<std::string>;
    // An absent file and an empty file are different cases: none has no entry, empty has one of
    // zero length.
    const Text none, junk = "not a save", empty = "", a = SaveOf("a"), b = SaveOf("b"), legacy = SaveOf("legacy");
    // Eight hex digits are four whole bytes, so the hex is valid and the missing end shows only
    // when the record is decoded.
    const Text cutShort = a->substr(0, 8);
    // Stand for what the game wrote at start-up, and for what it wrote at the save after that.
    const Text first = "first", next = "next";
    // Each row gives the disk at the start, the name that loads, whether an error is logged, both
    // files after the next save, and the one operation that fails, if any. With a bad save and a
    // good backup, b loads, and the next save leaves b as the backup instead of replacing it with
    // the junk. With both bad, neither file is touched, even by that save.
    const struct {
        const char* what;
        Text save, backup, legacy;
        std::string loaded;
        bool logged;
        Text saveAfter, backupAfter;
        std::string failing;
    } cases[] = {
        {"nothing", none, none, none, kNewPlayer, false, next, first},
        {"empty files", empty, empty, none, kNewPlayer, false, next, first},
        {"save first", a, b, legacy, "a", false, next, a},
        {"backup second", none, b, legacy, "b", false, next, b},
        {"empty save", empty, b, legacy, "b", false, next, b},
        {"legacy copy last", none, empty, legacy, "legacy", false, next, empty},
        {"unreadable save", a, b, none, "b", true, next, b, "read " + kSave},
        {"unreadable save, no backup", a, none, none, kNewPlayer, true, a, none, "read " + kSave},
        {"bad save, good backup", junk, b, none, "b", true, next, b},
        {"save cut short", cutShort, b, none, "b", true, next, b},
        {"save of one line break", "\n", b, none, "b", true, next, b},
        {"both bad", junk, cutShort, legacy, kNewPlayer, true, junk, cutShort},
        {"only a bad backup", none, junk, legacy, kNewPlayer, true, none, junk},
        {"bad save, no backup", junk, none, legacy, kNewPlayer, true, next, junk},
        {"bad legacy copy", none, none, junk, kNewPlayer, true, next, none},
        {"backup can't be written", a, b, none, "a", true, next, b, "write " + kBackup + ".tmp"},
        {"save can't be written", a, b, none, "a", true, a, b, "write " + kSave + ".tmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new disk for each case, so no file is left over from the case before.
        auto& files = Port<Files>::Provide<FaultyFiles>();
        if (c.save) files.Contents[kSave] = *c.save;
        if (c.backup) files.Contents[kBackup] = *c.backup;
        mPreferences.Store(Preferences::EStore::Protected, "PlayerData", c.legacy.value_or(""));
        // Matches the operation and path as one string, such as "read /home/playerdata.save"; a
        // row without that column matches nothing.
        files.Fails = [&](auto operation, auto& path) { return c.failing == fmt::format("{} {}", operation, path); };
        mLog.Errors.clear();

        // Taken before the start, because starting must leave the disk as it was, except for a new
        // player with nothing stored, whose first save is added below.
        auto expected = files.Contents;
        EXPECT_EQ(Restart(), c.loaded);
        // Kept now, since SaveAs changes the record, and this first save is what should then be
        // found in the backup.
        const Text started = Player().GetSaveDataString();
        if (c.backupAfter == first) expected[kSave] = *started;
        EXPECT_EQ(files.Contents, expected);

        SaveAs("changed");
        // Otherwise the cases with a failing read would get nothing back here.
        files.Fails = nullptr;
        EXPECT_EQ(files.Read(kSave), c.saveAfter == next ? Player().GetSaveDataString() : c.saveAfter);
        EXPECT_EQ(files.Read(kBackup), c.backupAfter == first ? started : c.backupAfter);
        EXPECT_EQ(!mLog.Errors.empty(), c.logged);
    }
}

TEST_F(Saving, WhicheverFileOperationFailsTheOldOrTheNewRecordLoads) {
    // On each disk the best readable record is "old"; "older" must not come up.
    const std::map<std::string, std::string> disks[] = {
        {{kSave, SaveOf("old")}, {kBackup, SaveOf("older")}},
        {{kSave, SaveOf("old")}},
        {{kBackup, SaveOf("old")}},
        {{kSave, "not a save"}, {kBackup, SaveOf("old")}},
    };
    // After a crash no later operation happens either, not even the cleaning up.
    for (const bool crash : {false, true}) {
        for (const auto& disk : disks) {
            std::set<std::string> outcomes;
            // Fails the first operation, then the second and so on. made starts at 1 just to enter
            // the loop and afterwards holds the number of operations in the save. If a save takes
            // four, the fifth round fails nothing and ends the loop.
            for (int failing = 1, made = failing; failing <= made + 1; ++failing) {
                auto& files = Port<Files>::Provide<FaultyFiles>();
                files.Contents = disk;
                Restart();
                // Forgets the count of the round before; the start-up above ran without faults and
                // isn't counted.
                made = 0;
                files.Fails = [&](auto, auto&) { return ++made == failing || (crash && made > failing); };
                SaveAs("new");
                files.Fails = nullptr;
                outcomes.insert(Restart());
            }
            // Both must occur: "new" at least from the round without a fault, "old" from a save
            // that failed too early. A third name would mean a lost record.
            EXPECT_EQ(outcomes, (std::set<std::string>{"old", "new"}));
        }
    }
}

TEST_F(Saving, ANewPlayerSurvivesARestartWithTheLiveBalances) {
    PlayerDataHelper::AddZuan(7);
    PlayerDataHelper::AddGold(2, 120);
    PlayerDataHelper::SetCards(1, 3);
    const std::string id = Player().UserAttrib().ID;
    Player().Save();
    // Added after the save, so the restart must drop it and find 7.
    PlayerDataHelper::AddZuan(100);
    Restart();

    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"))) << id;
    EXPECT_EQ(Player().UserAttrib().ID, id);
    EXPECT_EQ(Player().LastSigninTime(), DateTime::Now().AddDays(-1));
    EXPECT_EQ(PlayerDataHelper::Gem, 7);
    EXPECT_EQ(PlayerDataHelper::GetCards(1), 3);
    // Chapter 2 appears as gold1: the tracked names count from 0, the chapters from 1.
    EXPECT_EQ(PlayerDataHelper::GetGoldTrackString(), R"("gold0":"0","gold1":"120")");
    EXPECT_EQ(PlayerDataHelper::GetItemsTrackString(),
              R"("1000":"3","1001":"3","1002":"3","1003":"3","1004":"3","1005":"3","1006":"5","1007":"3")");
}

TEST_F(Saving, LoadTakesOnlyWhatDecodesAndWritesNothing) {
    // The last byte of the first text, 0x2a, is the 42 expected as Gem. Upper case and a stray
    // character at the end are accepted, but a sign within the digits isn't. "0a03402a" announces
    // three bytes and holds two, and empty text isn't a record.
    const struct {
        const char* text;
        bool loads;
    } cases[] = {
        {"0a02402a", true},  {"0A02402A", true},  {"0a02402a?", true}, {"0a02402g", false},
        {"0a0240-1", false}, {"0a03402a", false}, {"082a", false},     {"", false},
    };
    for (const auto& [text, loads] : cases) {
        // Loads a known record first, so that a failed Load can be seen to leave it alone.
        ASSERT_TRUE(Player().Load(SaveOf("kept")));
        EXPECT_EQ(Player().Load(text), loads) << text;
        EXPECT_EQ(PlayerDataHelper::Gem, loads ? 42 : 0) << text;
        // A successful Load replaces the whole record: a name missing from the text becomes empty
        // and doesn't stay "kept".
        EXPECT_EQ(Player().UserAttrib().Name, loads ? "" : "kept") << text;
    }
    EXPECT_FALSE(TakeSave());
}

}  // namespace
}  // namespace brisolet
