#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace brisolet {

inline std::error_code LastSystemError() {
    return {errno, std::generic_category()};
}

/// An open file. One that is created gets the permissions of the user's umask.
class FileDescriptor {
public:
    FileDescriptor(const std::string& path, int flags) : mDescriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (*this) close(mDescriptor);
    }

    explicit operator bool() const { return mDescriptor >= 0; }
    int Get() const { return mDescriptor; }

private:
    int mDescriptor;
};

}  // namespace brisolet
