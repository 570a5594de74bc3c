/*
 * Checks that a game which can't write to its disk plays on, and that the earlier save survives.
 * The fixture's constructor first saves 7 diamonds in a run of its own. Each test then blocks
 * writing in a second run, wins a level there, and at last starts normally to look for the 7.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "support/game_test.h"

namespace brisolet {
namespace {

namespace fs = std::filesystem;

/// After this, permissions bind root too.
bool GiveUpPrivileges() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    return syscall(SYS_capset, &header, none) == 0;
}

class FailingStorage : public GameTest {
protected:
    static constexpr int kSavedDiamonds = 7;

    FailingStorage() {
        EarlierRun([&] {
            Do("prepare 10081");
            PlayerDataHelper::Gem = kSavedDiamonds;
            Player().Save();
        });
    }

    void WinALevelThatCannotBeSaved() {
        Do("prepare 10081 all");
        EXPECT_EQ(PlayerDataHelper::Gem, kSavedDiamonds);
        EXPECT_TRUE(Do("load 10081\n play")["won"]);
        // Moves the balance off 7, so that a save which did get through would show in
        // ExpectTheOldSave.
        PlayerDataHelper::AddZuan(1);
        Do("run 5\n save\n expect-error \"can't write playerdata.save\"");
        Game().ExpectError("");
    }

    void ExpectTheOldSave() {
        Do("wait LoginWnd/AnchorBottom/ButtonStart");
        EXPECT_EQ(PlayerDataHelper::Gem, kSavedDiamonds);
    }
};

TEST_F(FailingStorage, OnAFullDiskTheGameGoesOnAndTheSaveStays) {
    EarlierRun([&] {
        const rlimit noRoom{0, 0};
        // Writing past the limit raises SIGXFSZ, which would end the process. Once it is ignored,
        // the write fails with an error that the game can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &noRoom);
        WinALevelThatCannotBeSaved();
    });
    ExpectTheOldSave();
}

TEST_F(FailingStorage, InAReadOnlyHomeFolderTheGameGoesOnAndTheSaveStays) {
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    for (const auto& entry : fs::directory_iterator(Home())) fs::permissions(entry, readOnly);
    fs::permissions(Home(), readOnly);
    EarlierRun([&] {
        // Root could write in spite of the permissions set above.
        ASSERT_TRUE(GiveUpPrivileges());
        WinALevelThatCannotBeSaved();
        EXPECT_EQ(Logged("can't write to the home folder"), 1);
    });
    fs::permissions(Home(), fs::perms::owner_all);
    ExpectTheOldSave();
}

}  // namespace
}  // namespace brisolet
