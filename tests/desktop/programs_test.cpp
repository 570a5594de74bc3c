// The two programs, started as a player or a script starts them.

#include <fmt/core.h>
#include <sys/wait.h>

#include <fstream>

#include "engine/core/strings.h"
#include "support/game_test.h"

namespace brisolet {
namespace {

class Programs : public GameTest {
protected:
    struct Outcome {
        int Status = 0;
        std::string Output;
    };

    /// A shell command in the home folder, with the programs on the path and no display.
    Outcome Shell(std::string_view command) {
        const std::string line = fmt::format(
            "cd '{}' || exit 99; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; "
            "PATH='" BRISOLET_BIN_DIR "':$PATH; exec 2>&1 </dev/null; {}",
            Home(), command);
        Outcome outcome;
        FILE* pipe = popen(line.c_str(), "r");
        for (int c = 0; (c = fgetc(pipe)) != EOF;) outcome.Output += char(c);
        const int status = pclose(pipe);
        outcome.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return outcome;
    }
    Outcome Drive(std::string_view script, std::string_view arguments = "") {
        std::ofstream(Home() + "/script") << script;
        return Shell(fmt::format("brisolet-drive --home drive {} <script 2>log", arguments));
    }
};

TEST_F(Programs, BadInputIsOneLineThatNamesIt) {
    std::ofstream(Home() + "/syntax.toml") << "[app]\nidentifier = \n";
    std::ofstream(Home() + "/key.toml") << "\n[app]\ncolour = 'red'\n";
    std::ofstream(Home() + "/type.toml") << "device.online = 'yes'\n";
    const std::pair<const char*, const char*> cases[] = {
        {"brisolet --home h", "no display"},
        {"DISPLAY=:7777 brisolet --home h", "can't open the display"},
        {"brisolet --colour", "--colour"},
        {"brisolet --set app.colour=red", "unknown key app.colour"},
        {"brisolet --set device.online", "KEY=VALUE"},
        {"brisolet --set device.online=maybe", "device.online"},
        {"brisolet --set web.timeout_seconds=0", "web.timeout_seconds"},
        {"brisolet --set sdk.payment=steal", "sdk.payment"},
        {"brisolet --set hosts.download=/etc", "hosts.download"},
        {"brisolet --config absent.toml", "absent.toml"},
        {"brisolet --config syntax.toml", "syntax.toml:2"},
        {"brisolet --config key.toml", "key.toml:3: unknown key app.colour"},
        {"brisolet --config type.toml", "type.toml:1: device.online"},
        {"brisolet --home key.toml/home", "key.toml/home"},
        {"brisolet --home /proc/self", "home folder /proc/"},
        {"brisolet --home .", "already running"},
        {"brisolet-drive", "--home"},
        {"brisolet-drive --home h --now noon", "--now noon"},
        {"brisolet-drive --home h --size 0x750", "--size 0x750"},
    };
    Game();
    for (const auto& [command, named] : cases) {
        const auto [status, output] = Shell(command);
        EXPECT_TRUE(status == 1 || status == 2) << command << ": " << status;
        EXPECT_NE(output.find(named), std::string::npos) << command << ": " << output;
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << command << ": " << output;
    }
}

TEST_F(Programs, HelpAndVersionNeedNoDisplay) {
    const Outcome help = Shell("brisolet --help");
    EXPECT_EQ(help.Status, 0);
    EXPECT_NE(help.Output.find("--set KEY=VALUE"), std::string::npos);
    EXPECT_TRUE(Shell("brisolet --version").Output.starts_with("brisolet 1."));
}

TEST_F(Programs, WithoutSoundTheGameRunsSilentAndEndsCleanlyOnSigterm) {
    const auto [status, output] = Shell(R"(
        XDG_DATA_HOME=$PWD SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=none brisolet 2>log & game=$!
        until grep -qs 'without sound' log; do kill -0 $game || exit 99; sleep 0.05; done
        sleep 0.5; kill -TERM $game && wait $game && ls -d brisolet)");
    EXPECT_EQ(status, 0) << output << Shell("cat log").Output;
}

TEST_F(Programs, TheDriveAnswersEachCommandAndItsStatusTellsOfAnyFailure) {
    const Outcome good = Drive("# a comment\n\nrun 0.1\n");
    EXPECT_EQ(good.Output, "{\"ok\":true}\n");
    EXPECT_EQ(good.Status, 0);

    const Outcome bad = Drive("dance\nrun 0.1\n");
    EXPECT_EQ(bad.Output, "{\"ok\":false,\"error\":\"unknown command dance\"}\n{\"ok\":true}\n");
    EXPECT_EQ(bad.Status, 1);
}

TEST_F(Programs, AStrictDriveFailsOnAnErrorInTheLogUnlessItWasExpected) {
    EXPECT_EQ(Drive("fails scene Nowhere\n").Status, 0);
    EXPECT_EQ(Drive("fails scene Nowhere\n", "--strict").Status, 1);
    EXPECT_EQ(Drive("fails scene Nowhere\nexpect-error Nowhere\n", "--strict").Status, 0);
}

TEST_F(Programs, TheSameScriptGivesTheSamePicture) {
    ASSERT_EQ(Drive("run 1\nshot first.png\nrun 1\nshot later.png\n").Status, 0);
    ASSERT_EQ(Shell("rm -r drive").Status, 0);
    ASSERT_EQ(Drive("run 1\nshot second.png\n").Status, 0);
    EXPECT_EQ(Shell("cmp first.png second.png").Status, 0);
    EXPECT_EQ(Shell("cmp first.png later.png").Status, 1);
}

}  // namespace
}  // namespace brisolet
