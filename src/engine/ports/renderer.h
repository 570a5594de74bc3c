#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/ports/port.h"

namespace brisolet {

/// Four bytes a pixel (red, green, blue, alpha; not premultiplied), top row first.
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;
};

/// 0 is no texture: the vertex colours alone are drawn.
using TextureId = uint32_t;

struct Vertex {
    Vec2 Position;  ///< pixels from the window's top left
    glm::u8vec4 Color;
    Vec2 Uv;  ///< 0 to 1 from the texture's top left
};

/// Triangles that share a texture and a clip.
struct DrawCall {
    TextureId Texture = 0;
    std::optional<Rect> Clip;  ///< pixels from the window's top left
    std::span<const Vertex> Vertices;
    std::span<const int> Indices;
};

class Renderer : public PortInterface {
public:
    virtual TextureId CreateTexture(const Image& image) = 0;
    /// A texture whose pixels are still to come, a band of rows at a time.
    virtual TextureId CreateTexture(int width, int height) = 0;
    /// Copies `rows`, an image as wide as the texture, into it from row `top` down.
    virtual void WriteRows(TextureId texture, const Image& rows, int top) = 0;
    /// Copies one area of `image`, which has the texture's size, into the texture.
    virtual void UpdateTexture(TextureId texture, const Image& image, const Rect& area) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    /// Clears the frame and draws the calls in order.
    virtual void Draw(Color background, std::span<const DrawCall> calls) = 0;
};

}  // namespace brisolet
