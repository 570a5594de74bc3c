/*
 * Finds the folder of the game's content, starting from the executable, and prepares the home
 * folder for the save. `HomeFolder` creates the folder if need be, locks it, and then tests
 * whether it can be written to, so a second run on the same folder stops before the test. Trouble
 * ends in a `StartupError`, except that a full or read-only home is merely logged.
 */
#include "desktop/launch/folders.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "desktop/launch/launch_options.h"
#include "engine/core/log.h"

namespace brisolet {
namespace {

namespace fs = std::filesystem;

fs::path DefaultHome() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative `XDG_DATA_HOME` is passed over and `HOME` is tried instead.
    if (data && fs::path(data).is_absolute()) return fs::path(data) / "brisolet";
    const char* user = std::getenv("HOME");
    if (user && *user) return fs::path(user) / ".local/share/brisolet";
    throw StartupError("HOME is not set; name a folder for the save with --home");
}

std::string Complaint(const fs::path& home, std::error_code error) {
    return fmt::format("can't write to the home folder {}: {}", home.string(), error.message());
}

[[noreturn]] void RefuseHome(const fs::path& path, std::error_code error) {
    throw StartupError(Complaint(path, error));
}

bool IsReadOnlyOrFull(std::error_code error) {
    return error.value() == EROFS || error.value() == EACCES || error.value() == ENOSPC || error.value() == EDQUOT;
}

std::string MakeHome(const fs::path& path) {
    std::error_code error;
    // What the game keeps there is the player's alone.
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    if (error) RefuseHome(path, error);
    // Reading and searching are required here; writing is left to `CheckWritable`, which tolerates
    // some failures.
    if (access(path.c_str(), R_OK | X_OK) != 0) RefuseHome(path, LastSystemError());
    // The canonical path is absolute and free of symbolic links, so it still holds if the working
    // directory changes.
    return fs::canonical(path);
}

/// A folder that is only read-only or full still has a save to play from.
void CheckWritable(const std::string& home) {
    const std::string probe = home + "/probe.tmp";
    if (FileDescriptor(probe, O_WRONLY | O_CREAT)) {
        unlink(probe.c_str());
        return;
    }
    const std::error_code error = LastSystemError();
    if (!IsReadOnlyOrFull(error)) RefuseHome(home, error);
    Log::Error("{}; progress will not be saved", Complaint(home, error));
}

}  // namespace

std::string FindContentFolder() {
    // Goes up two levels: for `/opt/game/bin/run` the root is `/opt/game`, and `/opt/game/content`
    // is tried before `/opt/game/share/brisolet`.
    const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    for (const char* place : {"content", "share/brisolet"}) {
        if (fs::exists(root / place / "config.toml")) return root / place;
    }
    throw StartupError(
        fmt::format("the game's content is in neither {0}/content nor {0}/share/brisolet", root.string()));
}

// `mLock` opens the folder named by `mPath`, so `mPath` has to be declared first in the class. The
// lock is tied to that open descriptor and ends when it is closed.
HomeFolder::HomeFolder(const std::string& requested)
    : mPath(MakeHome(requested.empty() ? DefaultHome() : fs::path(requested))), mLock(mPath, O_RDONLY | O_DIRECTORY) {
    if (!mLock) RefuseHome(mPath, LastSystemError());
    // The system drops the lock however the process ends. On a file system without locks the game runs unlocked.
    if (flock(mLock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StartupError("the game is already running on the home folder " + mPath);
    }
    CheckWritable(mPath);
}

}  // namespace brisolet
