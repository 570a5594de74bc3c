#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisolet::pack {

namespace fs = std::filesystem;

// What the machine refuses (a full disk, a missing program) is thrown; mistakes in content are `Problems`.

std::optional<std::string> ReadBytes(const fs::path& path);
bool FileHolds(const fs::path& path, std::string_view bytes);
/// Makes missing folders. Another process sees the old file or the new one, never a part.
void WriteBytes(const fs::path& path, std::string_view bytes);
/// The files at any depth, sorted; none when the folder is missing.
std::vector<fs::path> FilesUnder(const fs::path& folder);

/// Calls `work` with each index below `count`, on all processors. Rethrows the first exception.
void InParallel(size_t count, const std::function<void(size_t)>& work);

/// A temporary folder that goes with this object.
class Scratch {
public:
    Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch();

    std::string operator/(std::string_view name) const { return mFolder / name; }

private:
    fs::path mFolder;
};

struct ProgramResult {
    bool Succeeded;
    /// What it printed, errors included.
    std::string Output;
};

/// Runs a program from the search path, without a shell, and waits for it.
ProgramResult RunProgram(std::vector<std::string> command);

}  // namespace brisolet::pack
