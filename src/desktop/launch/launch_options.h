#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace brisolet {

/// Why the program can't start, in one line for the player.
class StartupError : public std::runtime_error {
    using runtime_error::runtime_error;
};

struct LaunchOptions {
    /// Empty for the user's data folder.
    std::string Home;
    /// Empty for none.
    std::string ConfigFile;
    /// Each is KEY=VALUE.
    std::vector<std::string> Overrides;
};

/// What one program adds to the options that all share.
struct ProgramOption {
    std::string Name;
    /// How the help writes its value; empty for a flag, whose value is "true" when it is given.
    std::string ValueName;
    std::string Help;
    std::string* Value = nullptr;
};

struct Program {
    std::string Name;
    std::string Description;
    std::vector<ProgramOption> Options;
};

/// Reads the command line and returns the exit status of `run`. It answers --help and --version itself, and
/// turns a bad option or whatever `run` throws into one line on standard error.
int RunProgram(const Program& program, int argc, char** argv, const std::function<int(const LaunchOptions&)>& run);

}  // namespace brisolet
