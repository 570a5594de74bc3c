/*
 * Runs one game per test in the test's own process, through a session made on first use and
 * started once. Earlier runs are played in forked children, which share only the home folder with
 * it and report back by exit status.
 */
#include "support/game_test.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/script.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"

namespace brisolet {

GameTest::GameTest() {
    mOptions.Launch.Home = Home();
    Set("log.level", "warning");
    Set("device.language", "English");
}

void GameTest::Set(std::string_view key, const std::string& value) {
    // Kept for a session still to be made, which reads its options only then.
    mOptions.Launch.Overrides.push_back(fmt::format("{}={}", key, value));
    if (mSession) Settings::Set(key, value);
}

drive::Session& GameTest::Game() {
    if (!mSession) mSession = std::make_unique<drive::Session>(mOptions);
    return *mSession;
}

void GameTest::Start() {
    if (std::exchange(mStarted, true)) return;
    Game().Start();
    Game().RunFrames();
}

drive::Json GameTest::Do(std::string_view script) {
    Start();
    drive::Json answer;
    for (const std::string_view line : Split(script, '\n')) {
        if (!drive::IsCommandLine(line)) continue;
        answer = Game().Execute(line);
        if (!answer["ok"]) throw std::runtime_error(fmt::format("{}: {}", Trim(line), drive::ToLine(answer)));
    }
    return answer;
}

int GameTest::Logged(std::string_view text) {
    return Game().CountLogged(text);
}

void GameTest::ShutDown() {
    if (!mSession) return;
    for (const std::string& error : mSession->UnexpectedErrors()) ADD_FAILURE() << "Unexpected error: " << error;
    mSession.reset();
}

void GameTest::EarlierRun(const std::function<void()>& run) {
    if (mSession) throw std::logic_error("an earlier run must come before this process's own game");
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_NO_THROW(run());
        // Comes before Kill, because the log errors it turns into failures must count in the exit
        // status. Kill never returns, so the child can't run on into the parent's test.
        ShutDown();
        Kill();
    }
    int status = -1;
    waitpid(child, &status, 0);
    // The -1 set above makes a failed waitpid count as a failed run too.
    if (status != 0) throw std::runtime_error(fmt::format("the earlier run failed (wait status {})", status));
}

void GameTest::Kill() {
    std::fflush(nullptr);
    // Skips destructors, that of mHome included, and doesn't flush stdio, hence the flush above.
    _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace brisolet
