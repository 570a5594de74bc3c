#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace brisolet {

enum class ELogLevel { Info, Warning, Error };

/// The program's log, on standard error. Any thread may write to it.
class Log {
public:
    using Listener = std::function<void(ELogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(ELogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(ELogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(ELogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(ELogLevel level, std::string_view line);
    /// Lines below this level are not printed; the listener still hears them.
    static void SetPrintedLevel(ELogLevel level);
    /// Hands every later line to the listener as well, in place of the previous one.
    static void SetListener(Listener listener);
};

}  // namespace brisolet
