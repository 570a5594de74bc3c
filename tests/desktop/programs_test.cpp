// The two programs, started as a player or a script starts them.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/assets/png.h"
#include "engine/core/strings.h"
#include "support/game_test.h"

namespace brisolet {
namespace {

// Runs the built programs as child processes of a shell whose working folder is the test's home
// folder. Relative paths in a command, and the files a test writes beforehand, therefore meet
// there.
class Programs : public GameTest {
protected:
    struct Outcome {
        // The exit status of the shell, which is that of its last command, or -1 if a signal ended
        // the shell.
        int Status = 0;
        std::string Output;
    };

    /// A shell command in the home folder, with the programs on the path and no display.
    Outcome Shell(std::string_view command) {
        // Exit 99 marks a failed cd, a status kept apart from the programs' own. The exec sends
        // errors into the same pipe as the output and leaves nothing to read on the input, so a
        // command that reads can't hang the test.
        const std::string line = fmt::format(
            "cd '{}' || exit 99; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; "
            "PATH='" BRISOLET_BIN_DIR "':$PATH; exec 2>&1 </dev/null; {}",
            Home(), command);
        Outcome outcome;
        FILE* pipe = popen(line.c_str(), "r");
        // The character stays an int until it is compared, since a byte of 0xFF cast to char could
        // pass for EOF and cut the output short.
        for (int c = 0; (c = fgetc(pipe)) != EOF;) outcome.Output += char(c);
        const int status = pclose(pipe);
        outcome.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return outcome;
    }
    /// The build installed under the home folder, as `cmake --install` leaves it for a player.
    std::string Install() {
        std::string prefix = Home() + "/installed";
        const Outcome install =
            Shell("'" CMAKE_COMMAND "' --install '" BRISOLET_BUILD_DIR "' --prefix installed >/dev/null");
        // A fatal ASSERT needs a function that returns void, so a failed install is reported here
        // and the caller goes on with the prefix.
        EXPECT_EQ(install.Status, 0) << install.Output;
        return prefix;
    }
    // Feeds the script to the drive and returns its answers alone, as the log goes to a file. The
    // folder "drive" stays between calls, so a second call in one test starts on what the first
    // left behind.
    Outcome Drive(std::string_view script, std::string_view arguments = "") {
        // The stream is a temporary, closed at the end of this statement, so the script is
        // complete on the disk before the shell reads it.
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
    // This process now holds the home folder, which is the working folder of the commands too:
    // "--home ." must find it in use.
    Game();
    for (const auto& [command, named] : cases) {
        const auto [status, output] = Shell(command);
        // Only 1 and 2 count as a refusal. A shell that can't find the program gives 127, and a
        // crash gives a status above 128.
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
    // The loop waits for the log to tell of the missing sound, and kill -0 only asks whether the
    // game still lives, so a game that died early ends the wait with 99. The chain of && then
    // passes on the first failure: the signal, the game's own exit status, or the absence of its
    // folder under XDG_DATA_HOME.
    const auto [status, output] = Shell(R"(
        XDG_DATA_HOME=$PWD SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=none brisolet 2>log & game=$!
        until grep -qs 'without sound' log; do kill -0 $game || exit 99; sleep 0.05; done
        sleep 0.5; kill -TERM $game && wait $game && ls -d brisolet)");
    EXPECT_EQ(status, 0) << output << Shell("cat log").Output;
}

TEST_F(Programs, TheInstalledGameRunsFromAnyFolderOneCopyAtATime) {
    Install();
    // Started from the root or from any other folder, it finds its content from where its program lies.
    for (const char* start : {"/", "$here/elsewhere"}) {
        // The old save goes first, because a save that isn't empty is the sign that the new game
        // is up. The first copy writes to the log, the second to the output, so the refusal looked
        // for below is the second one's.
        const auto [status, output] = Shell(fmt::format(R"(
            here=$PWD; rm -rf save; mkdir -p elsewhere; cd "{}"
            export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
            "$here/installed/bin/brisolet" --home "$here/save" 2>"$here/log" & game=$!
            until [ -s "$here/save/playerdata.save" ]; do kill -0 $game || exit 99; sleep 0.05; done
            "$here/installed/bin/brisolet" --home "$here/save"; echo "second: $?"
            sleep 0.5; kill -TERM $game; wait $game; echo "first: $?")",
                                                        start));
        // The last command is an echo, so 0 says only that the script got to its end. The
        // programs' own statuses are read from the lines it printed.
        EXPECT_EQ(status, 0) << start << ": " << output << Shell("cat log").Output;
        EXPECT_NE(output.find("already running on the home folder"), std::string::npos) << start << ": " << output;
        EXPECT_NE(output.find("second: 1\n"), std::string::npos) << start << ": " << output;
        EXPECT_NE(output.find("first: 0\n"), std::string::npos) << start << ": " << output;
    }
}

TEST_F(Programs, TheInstalledDesktopEntryNamesTheProgramAndAnIconThatIsThere) {
    const std::string prefix = Install();
    const std::string entry = prefix + "/share/applications/brisolet.desktop";
    std::map<std::string, std::string> fields;
    std::ifstream lines(entry);
    for (std::string line; std::getline(lines, line);) {
        // The split is at the first equals sign, so a value may hold more of them. Group headings
        // and blank lines have none and are passed over.
        if (const auto equals = line.find('='); equals != std::string::npos) {
            fields[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    // By its full path, the program needs no place on the search path.
    EXPECT_EQ(fields["Exec"], prefix + "/bin/brisolet");
    EXPECT_EQ(access(fields["Exec"].c_str(), X_OK), 0);

    const std::string theme = prefix + "/share/icons/hicolor/";
    EXPECT_TRUE(std::filesystem::is_regular_file(theme + "scalable/apps/" + fields["Icon"] + ".svg"));
    // The format uses the side twice: 16 gives 16x16/apps/ followed by the icon's name.
    for (const int side : {16, 32, 48, 64, 128, 256}) {
        std::ifstream file(fmt::format("{0}{1}x{1}/apps/{2}.png", theme, side, fields["Icon"]), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        const auto picture = DecodePng(bytes.str());
        ASSERT_TRUE(picture) << side;
        EXPECT_EQ(picture->Width, side);
        EXPECT_EQ(picture->Height, side);
    }

    // The skip leaves the test at once, so it stands after the checks that need no outside tool.
    if (Shell("command -v desktop-file-validate").Status != 0) GTEST_SKIP() << "desktop-file-validate is not installed";
    const Outcome validation = Shell("desktop-file-validate '" + entry + "'");
    EXPECT_EQ(validation.Status, 0) << validation.Output;
    // Mere warnings leave the validator's status at 0, hence the look at its output as well.
    EXPECT_EQ(validation.Output, "");
}

TEST_F(Programs, TheDriveAnswersEachCommandAndItsStatusTellsOfAnyFailure) {
    const Outcome good = Drive("# a comment\n\nrun 0.1\n");
    EXPECT_EQ(good.Output, "{\"ok\":true}\n");
    EXPECT_EQ(good.Status, 0);

    // An unknown command doesn't end the script: the next line is still answered, and the failure
    // shows again in the final status.
    const Outcome bad = Drive("dance\nrun 0.1\n");
    EXPECT_EQ(bad.Output, "{\"ok\":false,\"error\":\"unknown command dance\"}\n{\"ok\":true}\n");
    EXPECT_EQ(bad.Status, 1);
}

TEST_F(Programs, AStrictDriveFailsOnAnErrorInTheLogUnlessItWasExpected) {
    // "fails" turns the expected failure into an ok, but the error stays in the log, where
    // --strict counts it until expect-error has claimed it.
    EXPECT_EQ(Drive("fails scene Nowhere\n").Status, 0);
    EXPECT_EQ(Drive("fails scene Nowhere\n", "--strict").Status, 1);
    EXPECT_EQ(Drive("fails scene Nowhere\nexpect-error Nowhere\n", "--strict").Status, 0);
}

TEST_F(Programs, TheSameScriptGivesTheSamePicture) {
    ASSERT_EQ(Drive("run 1\nshot first.png\nrun 1\nshot later.png\n").Status, 0);
    // The pictures lie beside the folder "drive", not in it, so they outlast its removal and the
    // second run begins as fresh as the first.
    ASSERT_EQ(Shell("rm -r drive").Status, 0);
    ASSERT_EQ(Drive("run 1\nshot second.png\n").Status, 0);
    EXPECT_EQ(Shell("cmp first.png second.png").Status, 0);
    // cmp gives 1 for files that differ and 2 for a file it can't read, so 1 proves that both
    // pictures exist and that a second of play changes them.
    EXPECT_EQ(Shell("cmp first.png later.png").Status, 1);
}

}  // namespace
}  // namespace brisolet
