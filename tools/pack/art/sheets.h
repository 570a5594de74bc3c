#pragma once

#include <string>
#include <vector>

#include "engine/assets/packed.h"
#include "pack/source.h"

namespace brisolet::pack {

/// A symbol of a sheet, cut loose from it.
struct SpriteArt {
    /// Its page and its place on that are still to be settled.
    PackedSprite Frame;
    Place Where;
    /// The folder directly under art/; empty for a sheet outside any.
    std::string Group;
    /// A document of the symbol and what it refers to, and no more: it changes only when the picture does.
    std::string Svg;
    /// Pixels per design pixel.
    float Scale;
};

/// The sprites of the sheets, in order. All of the sheets can be referred to; the one named "palette" is shared.
std::vector<SpriteArt> ReadSprites(const std::vector<Source>& sheets, Problems& problems);

}  // namespace brisolet::pack
