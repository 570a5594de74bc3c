#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

#include "drive/session.h"
#include "support/temporary_folder.h"

namespace brisolet {

/// The real game in this process, on the shipped content, with a fresh home folder.
///
///     EarlierRun([&] { Do("tap LoginWnd:OnClickButtonStart"); });
///     Set("device.online", "false");
///     EXPECT_EQ(Do("run 2\n state")["scene"], 0);
///
/// An error in the log fails the test unless `expect-error` claims it. The session listens to the log, so
/// ask `Logged` and make no `LogCapture`.
class GameTest : public testing::Test {
protected:
    GameTest();
    void TearDown() override { ShutDown(); }

    /// A key of the configuration. In a running game it changes the setting there and then.
    void Set(std::string_view key, const std::string& value);
    /// The session, with the ports in place. The game itself starts with the first `Do` or `Start`,
    /// so a save or a preference can be laid out before it does.
    drive::Session& Game();
    /// Starts the game, if it hasn't, and runs its first frame.
    void Start();
    /// Runs drive commands, one a line, and returns the last answer. A failed one ends the test.
    drive::Json Do(std::string_view script);
    /// How many lines of the log contain the text.
    int Logged(std::string_view text);

    /// Plays `run` in a child process on the same home folder, shuts that game down, and returns; its failures
    /// fail the test. Call it before `Game`, as often as needed. Only what reaches the disk comes back.
    void EarlierRun(const std::function<void()>& run);
    /// Ends an `EarlierRun` on the spot, as a power cut would.
    [[noreturn]] static void Kill();

    const std::string& Home() const { return mHome.Path(); }

    /// Read when the session is made.
    drive::SessionOptions mOptions;

private:
    void ShutDown();

    TemporaryFolder mHome;
    std::unique_ptr<drive::Session> mSession;
    bool mStarted = false;
};

}  // namespace brisolet
