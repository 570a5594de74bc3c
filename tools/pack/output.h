#pragma once

#include <map>
#include <string>

#include "pack/bundle_plan.h"
#include "pack/system.h"

namespace brisolet::pack {

using FileSet = std::map<std::string, std::string>;

/// The same files always give the same bytes.
std::string ZipOf(const FileSet& files);

/// The packed files, held until all content is known to be sound.
class Output {
public:
    /// Adds the bytes to the end of the file in each home. A bundle needs no line in bundles.toml for this.
    void Append(const Homes& homes, const std::string& name, std::string bytes);
    /// Makes `resources/` and `packaged/` hold these files and no others. Unchanged files are not touched.
    void Write(const fs::path& folder, const BundlePlan& plan);

private:
    FileSet mBuiltIn;
    std::map<std::string, FileSet> mBundles;
};

}  // namespace brisolet::pack
