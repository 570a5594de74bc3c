/*
 * Wraps what the packer needs from the system: files, threads, temporary folders and other
 * programs. Files are read whole and replaced by a rename. RunProgram sends a child's output to a
 * file in a Scratch folder and reads it back before that folder goes.
 */
#include "pack/system.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <system_error>
#include <thread>

namespace brisolet::pack {

std::optional<std::string> ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // A folder can be opened as a stream too, so the kind of file is checked as well.
    if (!file || !fs::is_regular_file(path)) return std::nullopt;
    std::string bytes(file.tellg(), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool FileHolds(const fs::path& path, std::string_view bytes) {
    std::ifstream file(path, std::ios::binary);
    // The last block is usually short, which fails the stream, but gcount still tells how much to
    // compare.
    for (char buffer[1 << 16]; file.read(buffer, sizeof buffer).gcount() > 0; bytes.remove_prefix(file.gcount())) {
        if (!bytes.starts_with({buffer, size_t(file.gcount())})) return false;
    }
    // A missing file never reaches its end, so it doesn't hold even empty bytes.
    return file.eof() && bytes.empty();
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // The thread's id keeps writers of the same path apart, and staying in the same folder lets
    // the rename replace the file in one move.
    const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    if (!file) {
        // The cause is kept first, since removing the file may change errno.
        const std::error_code cause(errno, std::generic_category());
        fs::remove(temporary);
        throw std::system_error(cause, "cannot write " + path.string());
    }
    fs::rename(temporary, path);
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may answer 0, so at least one worker is allowed; a count of 0 starts
    // none.
    std::vector<std::future<void>> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The shared counter hands out each index once. A worker whose call throws stops,
            // while the others go on.
            for (size_t index; (index = next++) < count;) work(index);
        });
    }
    // If this rethrows, the remaining futures still wait for their threads when destroyed, so no
    // worker outlives `next`.
    for (auto& worker : workers) worker.get();
}

Scratch::Scratch() {
    std::string pattern = fs::temp_directory_path() / "brisolet-pack-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    mFolder = pattern;
}

Scratch::~Scratch() {
    // With an error code, remove_all reports a failure there instead of throwing out of a
    // destructor.
    std::error_code ignored;
    fs::remove_all(mFolder, ignored);
}

ProgramResult RunProgram(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const Scratch scratch;
    const std::string output = scratch / "output";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // This must follow the opening of the output, so that errors land in the same file.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);

    int status = 0;
    const bool ended = waitpid(child, &status, 0) == child;
    // A status of 0 means a normal exit with code 0; a signal or another exit code counts as
    // failure.
    return {ended && status == 0, ReadBytes(output).value_or("")};
}

}  // namespace brisolet::pack
