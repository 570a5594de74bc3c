/*
 * Collects log lines through the log's listener, with errors also kept in a list of their own.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace brisolet {

/// Keeps what is logged while it lives.
class LogCapture {
public:
    LogCapture() {
        Log::SetListener([this](ELogLevel level, std::string_view line) {
            Lines.emplace_back(line);
            if (level == ELogLevel::Error) Errors.emplace_back(line);
        });
    }
    // The listener holds `this`, so a copy would not be the one that receives lines. This also
    // rules out moving.
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { Log::SetListener({}); }

    bool Mentions(std::string_view text) const {
        return std::ranges::any_of(Lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    std::vector<std::string> Lines;
    std::vector<std::string> Errors;
};

}  // namespace brisolet
