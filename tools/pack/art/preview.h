#pragma once

#include "pack/source.h"
#include "pack/system.h"

namespace brisolet::pack {

struct PreviewOptions {
    std::vector<fs::path> Sheets;
    fs::path Output;
    float Zoom = 1;
    std::string Only;
};

/// Writes a labelled contact sheet, of what can be drawn even when there are problems.
void Preview(const PreviewOptions& options, Problems& problems);

}  // namespace brisolet::pack
