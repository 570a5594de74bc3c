#pragma once

#include <string>

#include "desktop/ports/file_descriptor.h"

namespace brisolet {

/// The packed content, beside the program's folder or where it is installed. Throws `StartupError`.
std::string FindContentFolder();

/// The player's folder: made if need be, writable, and kept from other copies of the game while this lives.
class HomeFolder {
public:
    /// Empty for the user's data folder. Throws `StartupError`.
    explicit HomeFolder(const std::string& requested);

    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
    FileDescriptor mLock;
};

}  // namespace brisolet
