#pragma once

#include <string>
#include <string_view>

#include "drive/command.h"

namespace brisolet::drive {

/// Neither blank nor a comment.
bool IsCommandLine(std::string_view line);
/// On one line, whatever bytes its texts hold.
std::string ToLine(const Json& value);

/// The program `brisolet-drive`: commands from standard input, answers to standard output.
int RunDrive(int argc, char** argv);

}  // namespace brisolet::drive
