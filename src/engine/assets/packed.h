#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace brisolet {

// What the packer writes and `Assets` reads. A file is named as its asset, with one of these endings.
inline constexpr std::string_view kTreeEnding = ".tree";
inline constexpr std::string_view kClipsEnding = ".clips";
inline constexpr std::string_view kSoundEnding = ".sound";

/// The file that says where each sprite is, a line each.
inline constexpr std::string_view kSpriteIndexFile = "sprites";

/// A `SpriteFrame` whose page is still a file name.
struct PackedSprite {
    std::string Name;
    std::string Page;
    Rect Uv;
    Vec2 Size{0};
    Vec4 Border{0};
    Vec2 Pivot{0.5f};
};

std::string SpriteIndexLine(const PackedSprite& sprite);
/// Lines that can't be read are skipped.
std::vector<PackedSprite> ReadSpriteIndex(std::string_view text);

}  // namespace brisolet
