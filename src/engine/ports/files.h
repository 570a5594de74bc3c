#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/ports/port.h"

namespace brisolet {

enum class EFolder {
    Home,       ///< the player's persistent data; the only one that is written
    Packaged,   ///< the bundles and lists that came with the game
    Resources,  ///< the built-in resources
};

/// Whole-file operations. Each may fail; an empty error code means success.
class Files : public PortInterface {
public:
    /// The folder's absolute path, without a separator at its end.
    virtual std::string PathOf(EFolder folder) const = 0;

    virtual bool Exists(const std::string& path) const = 0;
    virtual std::optional<std::string> Read(const std::string& path) const = 0;
    /// The names of the files directly in a folder, sorted.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;
    /// Writes in place, making missing folders, and returns once the bytes are on the disk.
    /// A failure may leave part of them behind: use `ReplaceFile` for what must not be lost.
    [[nodiscard]] virtual std::error_code Write(const std::string& path, std::string_view bytes) = 0;
    /// Replaces `to` in one step.
    [[nodiscard]] virtual std::error_code Rename(const std::string& from, const std::string& to) = 0;
    /// Removing a file that isn't there succeeds.
    virtual std::error_code Remove(const std::string& path) = 0;
};

inline std::string PathIn(EFolder folder, std::string_view name) {
    return Port<Files>::Get().PathOf(folder).append("/").append(name);
}

/// Whatever fails or stops the program meanwhile, the file holds either its old bytes or the new ones.
[[nodiscard]] inline std::error_code ReplaceFile(const std::string& path, std::string_view bytes) {
    auto& files = Port<Files>::Get();
    const std::string temporary = path + ".tmp";
    std::error_code error = files.Write(temporary, bytes);
    if (!error) error = files.Rename(temporary, path);
    if (error) files.Remove(temporary);
    return error;
}

}  // namespace brisolet
