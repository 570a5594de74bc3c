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

struct IconOptions {
    fs::path Picture;
    /// Receives SIZExSIZE/apps/NAME.png for each size, as an icon theme lays them out.
    fs::path Output;
    std::vector<int> Sizes;
};

/// Draws a picture at the sizes that desktops ask of an application's icon.
void DrawIcon(const IconOptions& options, Problems& problems);

}  // namespace brisolet::pack
