/*
 * Steps the game in frames of fixed length and lets commands drive it. Execute finds a command,
 * runs it against the session and turns a standard exception into a failed answer. Commands let
 * time pass through RunFrames, on which the other waiting methods are built, and the game's clock
 * follows the frame count instead of real time. Log lines may arrive from other threads, so each
 * access to the log book takes its lock.
 */
#include "drive/session.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "desktop/launch/host.h"
#include "desktop/ports/curl_http.h"
#include "desktop/ports/system_clock.h"
#include "desktop/window/screenshot.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "shell/start_game.h"

namespace brisolet::drive {
namespace {

constexpr std::chrono::microseconds kFrameLength(1'000'000 / Session::kFramesPerSecond);

/// The machine's time zone, with a time that only frames and commands move.
class FrameClock final : public SystemClock {
public:
    explicit FrameClock(DateTime local) {
        // The offset is that of the universal time being sought, so a first guess finds it.
        const Ticks guess = local.ToTicks() - UtcOffsetAt(local.ToTicks());
        // With an offset of one hour, 12:00 local gives a guess of 11:00 universal time, and the
        // offset in force at 11:00 is then taken from 12:00.
        mStart = local.ToTicks() - UtcOffsetAt(guess);
    }

    Ticks UtcNow() const override {
        // Multiplying before dividing keeps the fraction: frame 90 is 1.5 s after the start, where
        // dividing first would give 1 s. Working from the count also keeps rounding errors from
        // adding up.
        return mStart + Ticks(Time::FrameCount()) * kTicksPerSecond / Session::kFramesPerSecond;
    }
    void Move(double seconds) {
        // The sum is checked as a double, before the whole ticks change, so a huge step can't
        // overflow them. A negative step moves the clock back.
        const double moved = double(UtcNow()) + seconds * kTicksPerSecond;
        if (moved < 0 || moved > double(kMaxDateTicks)) throw CommandError("that is outside the calendar");
        mStart += std::llround(seconds * kTicksPerSecond);
    }

private:
    Ticks mStart = 0;
};

/// What was logged, from whichever thread.
struct LogBook {
    LogBook() {
        Log::SetListener([this](ELogLevel level, std::string_view line) {
            const std::scoped_lock lock(Lock);
            Lines.emplace_back(line);
            if (level != ELogLevel::Error) return;
            // An error goes into two lists that are emptied separately: TakeNewErrors clears this
            // one, while ExpectError removes lines from the other.
            NewErrors.emplace_back(line);
            UnexpectedErrors.emplace_back(line);
        });
    }
    // The listener holds a pointer to this book, so it has to go before the book's members do.
    ~LogBook() { Log::SetListener({}); }

    std::mutex Lock;
    std::vector<std::string> Lines;
    std::vector<std::string> NewErrors;
    std::vector<std::string> UnexpectedErrors;
};

auto Mentioning(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

// Rounds to the nearest frame: 0.01 s is 0.6 of a frame and runs one, while 0.001 s runs none.
int64_t FramesIn(double seconds) {
    if (seconds < 0) throw CommandError("a time can't be negative");
    return std::llround(seconds * Session::kFramesPerSecond);
}

void RunCommand(Session& session, std::string_view line, Json& answer) {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    const Command* command = Command::Find(name);
    if (!command) throw CommandError("unknown command " + name);
    command->Run(session, arguments, answer);
    // Commands take their own words, so leftovers show only after the command has run. Its effects
    // remain even though the answer is a failure.
    if (!arguments.IsEmpty()) throw CommandError(fmt::format("too many arguments for: {}", command->Usage));
}

}  // namespace

struct Session::Parts {
    explicit Parts(const SessionOptions& options)
        : Desktop(options.Launch), DeviceClock(Port<Clock>::Provide<FrameClock>(options.Now)) {}

    // Declared first, so it listens before the host is built and until after the host is
    // destroyed.
    LogBook Book;
    Host Desktop;
    FrameClock& DeviceClock;
    Json LastAnswer = Json::object();
};

Session::Session(const SessionOptions& options) : mParts(std::make_unique<Parts>(options)) {
    Random::Seed(options.Seed);
    Screen::Resize(options.Size);
}

Session::~Session() = default;

void Session::Start() {
    StartGame();
}

Json Session::Execute(std::string_view line) {
    Json answer = {{"ok", true}};
    try {
        RunCommand(*this, line, answer);
    } catch (const std::exception& error) {
        answer["ok"] = false;
        answer["error"] = error.what();
    }
    // Expectations leave the last answer alone, so several in a row can look at the same one. A
    // failed command does replace it.
    if (!Trim(line).starts_with("expect")) mParts->LastAnswer = answer;
    return answer;
}

const Json& Session::LastAnswer() const {
    return mParts->LastAnswer;
}

void Session::RunFrames(int count) {
    for (int frame = 0; frame < count && !Engine::IsQuitting(); ++frame) {
        mParts->Desktop.Web().Wait(kFrameLength);
        Engine::Step(1.0f / kFramesPerSecond);
    }
}

void Session::RunSeconds(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Session::RunUntil(const std::function<bool()>& test, double seconds) {
    // The test is asked once more than frames are run: 0.5 s allows 30 frames and 31 questions, so
    // a test that comes true in the last frame still counts. With 0 s it is asked once.
    for (int64_t left = FramesIn(seconds); !test(); --left) {
        if (left <= 0 || Engine::IsQuitting()) return false;
        RunFrames();
    }
    return true;
}

void Session::MoveClock(double seconds) {
    mParts->DeviceClock.Move(seconds);
}

void Session::WriteShot(const std::string& path) {
    WriteScreenshot(path);
}

int Session::CountLogged(std::string_view text) const {
    const std::scoped_lock lock(mParts->Book.Lock);
    return int(std::ranges::count_if(mParts->Book.Lines, Mentioning(text)));
}

std::vector<std::string> Session::TakeNewErrors() {
    const std::scoped_lock lock(mParts->Book.Lock);
    return std::exchange(mParts->Book.NewErrors, {});
}

bool Session::ExpectError(std::string_view text) {
    const std::scoped_lock lock(mParts->Book.Lock);
    // Every matching line logged so far is removed, but an equal error logged later is unexpected
    // again.
    return std::erase_if(mParts->Book.UnexpectedErrors, Mentioning(text)) > 0;
}

std::vector<std::string> Session::UnexpectedErrors() const {
    const std::scoped_lock lock(mParts->Book.Lock);
    // This returns a copy, because another thread may add to the list as soon as the lock is
    // released.
    return mParts->Book.UnexpectedErrors;
}

}  // namespace brisolet::drive
