/*
 * Passes each line to a logger on standard error and then to an optional listener. One mutex
 * covers both steps, so lines from several threads reach the two in the same order.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace brisolet {
namespace {

struct Output {
    Output() { Logger.set_pattern("[%l] %v"); }

    std::mutex Lock;
    spdlog::logger Logger{"brisolet", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    Log::Listener Listener;
};

// Never freed, so that destructors may log while the program ends.
Output& TheOutput() {
    static auto& output = *new Output;
    return output;
}

spdlog::level::level_enum Translate(ELogLevel level) {
    // In the order of `ELogLevel`, whose value is the index; a new level needs its entry here.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return levels[static_cast<int>(level)];
}

}  // namespace

void Log::Write(ELogLevel level, std::string_view line) {
    auto& output = TheOutput();
    const std::scoped_lock lock(output.Lock);
    output.Logger.log(Translate(level), spdlog::string_view_t(line.data(), line.size()));
    // The listener runs while the lock is held, so it must not write to the log or set a listener
    // itself.
    if (output.Listener) output.Listener(level, line);
}

void Log::SetPrintedLevel(ELogLevel level) {
    TheOutput().Logger.set_level(Translate(level));
}

void Log::SetListener(Listener listener) {
    auto& output = TheOutput();
    const std::scoped_lock lock(output.Lock);
    output.Listener = std::move(listener);
}

}  // namespace brisolet
