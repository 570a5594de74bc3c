#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/renderer.h"

namespace brisolet {

/// The longest side of a picture that every renderer takes.
inline constexpr int kLargestImageSide = 4096;

/// Nothing when the bytes are no PNG file, or one too large to draw.
std::optional<Image> DecodePng(std::string_view bytes);
/// Decodes a picture a band of `bandRows` rows at a time (all of them for an interlaced file), so that no copy of
/// the whole of it is needed: `start` learns its size, then `take` gets each band, from the top, in one image as wide
/// as the picture that is reused (`take` may keep the last). False as `DecodePng` fails, and then some bands may
/// have been taken.
bool DecodePngInBands(std::string_view bytes, int bandRows, const std::function<void(int width, int height)>& start,
                      const std::function<void(Image& band, int top)>& take);
/// Favours speed, in both directions, over size. Empty for an image without pixels.
std::string EncodePng(const Image& image);

}  // namespace brisolet
