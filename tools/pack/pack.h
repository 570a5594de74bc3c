#pragma once

#include "pack/source.h"
#include "pack/system.h"

namespace brisolet::pack {

struct Folders {
    fs::path Content;
    fs::path Output;
    fs::path Cache;
};

/// Packs all content. If there is an error among the problems, the output stays as it was.
void Pack(const Folders& folders, Problems& problems);

}  // namespace brisolet::pack
