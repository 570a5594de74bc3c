#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/renderer.h"

namespace brisolet {

/// The longest side of a picture that every renderer takes.
inline constexpr int kLargestImageSide = 4096;

/// Nothing when the bytes are no PNG file, or one too large to draw.
std::optional<Image> DecodePng(std::string_view bytes);
/// Favours speed, in both directions, over size. Empty for an image without pixels.
std::string EncodePng(const Image& image);

}  // namespace brisolet
