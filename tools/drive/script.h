#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drive/command.h"
#include "engine/core/math.h"

namespace brisolet::drive {

/// Neither blank nor a comment.
bool IsCommandLine(std::string_view line);
/// On one line, whatever bytes its texts hold.
std::string ToLine(const Json& value);
/// Window pixels written like 1334x750; none when a side is below 1 or too long.
std::optional<Vec2> ParseSize(std::string_view text);

/// The program `brisolet-drive`: commands from standard input, answers to standard output.
int RunDrive(int argc, char** argv);

}  // namespace brisolet::drive
