#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace brisolet {

/// An empty folder on the real disk, removed with all in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        if (!mkdtemp(mPath.data())) throw std::runtime_error("can't make " + mPath);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }

    const std::string& Path() const { return mPath; }

private:
    std::string mPath = std::filesystem::temp_directory_path() / "brisolet-XXXXXX";
};

}  // namespace brisolet
