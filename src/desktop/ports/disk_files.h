/*
 * Maps the engine's folders and file operations to the disk, given two root folders.
 */
#pragma once

#include "engine/ports/files.h"

namespace brisolet {

class DiskFiles : public Files {
public:
    // Subfolder names are appended with a leading slash, so `content` needs none at its end.
    DiskFiles(std::string home, std::string content) : mHome(std::move(home)), mContent(std::move(content)) {}

    std::string PathOf(EFolder folder) const override;
    bool Exists(const std::string& path) const override;
    std::optional<std::string> Read(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;
    std::error_code Write(const std::string& path, std::string_view bytes) override;
    std::error_code Rename(const std::string& from, const std::string& to) override;
    std::error_code Remove(const std::string& path) override;

private:
    // Returned unchanged for `EFolder::Home`; the other folders lie below `mContent`.
    std::string mHome;
    std::string mContent;
};

}  // namespace brisolet
