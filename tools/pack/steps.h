#pragma once

#include <vector>

#include "pack/cache.h"
#include "pack/catalog.h"
#include "pack/output.h"

namespace brisolet::pack {

/// The files with that extension at any depth under a folder, sorted by path.
std::vector<Source> ReadSources(const fs::path& folder, std::string_view extension);

/// What the steps of one run share. Only `Problems` and `Cache` may be used from several threads.
struct Job {
    fs::path Content;
    class Problems& Problems;
    class Cache Cache;
    BundlePlan Plan;
    class Catalog Catalog {
        Problems
    };
    class Output Output;
};

// A step reads its sources, defines their names in the catalog and appends its files to the output.
void PackTexts(Job& job);
void PackArt(Job& job);
void PackAudio(Job& job);
void PackTrees(Job& job);
void PackTables(Job& job);

}  // namespace brisolet::pack
