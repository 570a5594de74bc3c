#pragma once

#include <optional>
#include <string_view>

#include "engine/ports/renderer.h"
#include "pack/source.h"

namespace brisolet::pack {

using Pixels = glm::ivec2;

inline Pixels PixelsFor(Vec2 designSize, float scale) {
    constexpr float kRoundingSlack = 0.01f;
    constexpr float kBeyondAnyPage = 1e6f;
    return glm::clamp(glm::ceil(designSize * scale - kRoundingSlack), 1.0f, kBeyondAnyPage);
}

Image BlankImage(Pixels size);
/// Stretches the document over that many pixels. A failure is reported at `place`.
std::optional<Image> Rasterize(std::string_view svg, Pixels size, const Place& place, Problems& problems);
/// Gives clear pixels the colour of their visible neighbours, so that filtering leaves no dark fringe.
void BleedColor(Image& image);
/// Copies the picture and repeats its outermost pixels `margin` times on every side.
void PasteExtruded(const Image& picture, Image& page, Pixels topLeft, int margin);
/// Lays the picture over an opaque one.
void Blend(const Image& picture, Image& ground, Pixels topLeft);

}  // namespace brisolet::pack
