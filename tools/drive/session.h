#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/launch/launch_options.h"
#include "drive/command.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/draw/screen.h"

namespace brisolet::drive {

struct SessionOptions {
    LaunchOptions Launch;
    uint64_t Seed = 1;
    /// The device's local time at the start.
    DateTime Now{2027, 3, 10, 12};
    Vec2 Size = Screen::kDesignSize;
};

/// One run of the real game with no window and no sound, in frames of exactly 1/60 s. A process has one.
class Session {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Provides the ports and takes the log's listener; the game has not started yet. Throws `StartupError`.
    explicit Session(const SessionOptions& options);
    ~Session();

    /// Starts the game as the desktop does, without running a frame.
    void Start();
    /// Runs one command. It doesn't throw: a failure is an answer too.
    Json Execute(std::string_view line);
    /// The answer of the last command that was no expectation.
    const Json& LastAnswer() const;

    /// Once the game has quit, no frame runs.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Asks before the first frame and after each. False when it hasn't come true in that time.
    bool RunUntil(const std::function<bool()>& test, double seconds);
    void MoveClock(double seconds);
    /// Draws the frame with the game's renderer, which is first made here, and writes a PNG file.
    void WriteShot(const std::string& path);

    /// How many lines logged so far, at any level, contain the text.
    int CountLogged(std::string_view text) const;
    /// The errors logged since the last call.
    std::vector<std::string> TakeNewErrors();
    /// Counts the logged errors that contain the text as expected; false when there is none.
    bool ExpectError(std::string_view text);
    std::vector<std::string> UnexpectedErrors() const;

private:
    struct Parts;
    std::unique_ptr<Parts> mParts;
};

/// The screen point of a position in window pixels from the top left, and the reverse.
inline Vec2 FlipVertically(Vec2 point) {
    return {point.x, Screen::Size().y - point.y};
}

}  // namespace brisolet::drive
