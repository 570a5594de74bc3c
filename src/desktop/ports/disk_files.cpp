/*
 * Reads and writes whole files with system calls, and leaves folders and names to the standard
 * library. Failures come back as an empty result or an error code, using the overloads that don't
 * throw for file-system errors. Writing reaches the disk in two steps: `Write` syncs the contents,
 * and `Rename` syncs the folder that holds the new name.
 */
#include "desktop/ports/disk_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "desktop/ports/file_descriptor.h"

namespace brisolet {

namespace fs = std::filesystem;

std::string DiskFiles::PathOf(EFolder folder) const {
    if (folder == EFolder::Home) return mHome;
    return mContent + (folder == EFolder::Packaged ? "/packaged" : "/resources");
}

bool DiskFiles::Exists(const std::string& path) const {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> DiskFiles::Read(const std::string& path) const {
    // Without `O_NONBLOCK`, opening a named pipe would hang until it had a writer, before the
    // check below could refuse it.
    const FileDescriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string bytes(static_cast<size_t>(status.st_size), '\0');
    for (size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        // Zero means that the file shrank after its size was taken; a partial result isn't
        // returned.
        if (count <= 0) return std::nullopt;
        filled += static_cast<size_t>(count);
    }
    return bytes;
}

std::vector<std::string> DiskFiles::List(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code ignored;
    // A folder that can't be opened gives the end iterator at once, and so an empty list.
    for (fs::directory_iterator entry(folder, ignored), end; entry != end; entry.increment(ignored)) {
        if (entry->is_regular_file(ignored)) names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::error_code DiskFiles::Write(const std::string& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    // The return value is false for a folder that already exists, so only the error code tells of
    // failure.
    if (error) return error;
    // The old contents are gone from here on, so a failure further down leaves a short file.
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file) return LastSystemError();
    while (!bytes.empty()) {
        const ssize_t count = write(file.Get(), bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return LastSystemError();
        // A write may take only part of the bytes; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return fsync(file.Get()) == 0 ? std::error_code() : LastSystemError();
}

std::error_code DiskFiles::Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) return error;
    // The new name survives a power cut only once its folder is on the disk too.
    if (const FileDescriptor folder(fs::path(to).parent_path(), O_RDONLY); folder) fsync(folder.Get());
    return {};
}

std::error_code DiskFiles::Remove(const std::string& path) {
    std::error_code error;
    // A file that doesn't exist is no error.
    fs::remove(path, error);
    return error;
}

}  // namespace brisolet
