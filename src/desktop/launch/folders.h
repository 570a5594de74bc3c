#pragma once

#include <string>

#include "desktop/ports/file_descriptor.h"

namespace brisolet {

/// The packed content, beside the program's folder or where it is installed. Throws `StartupError`.
std::string FindContentFolder();

/// The player's folder: made if need be, and kept from other copies of the game while this lives.
/// One that is read-only or full is logged, and used all the same.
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
