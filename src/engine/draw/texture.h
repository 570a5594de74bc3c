#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/ports/renderer.h"

namespace brisolet {

/// A picture that reaches the renderer only when it is first drawn.
class Texture {
public:
    /// `load` runs at that moment and makes the renderer's texture; its pixels are not kept.
    explicit Texture(std::function<TextureId(Renderer&)> load) : mLoad(std::move(load)) {}
    /// A picture that is kept, to be painted into.
    explicit Texture(Image canvas) : mCanvas(std::move(canvas)) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// The kept picture, for changing the given area of it.
    Image& Paint(const Rect& area);
    /// Brings the renderer's copy up to date.
    TextureId Upload() const;

private:
    std::function<TextureId(Renderer&)> mLoad;
    Image mCanvas;
    mutable bool mUploaded = false;
    mutable TextureId mId = 0;
    mutable std::optional<Rect> mChanged;
};

/// A named picture on an atlas page.
struct SpriteFrame {
    std::shared_ptr<const Texture> Page;
    /// `Min` is the picture's bottom left and `Max` its top right, so `Min.y` is the larger number.
    Rect Uv;
    /// Natural size in design pixels.
    Vec2 Size{0};
    /// Nine-slice borders in design pixels: left, bottom, right, top.
    Vec4 Border{0};
    /// The point that a scene sprite puts on its object, from (0, 0) bottom left to (1, 1) top right.
    Vec2 Pivot{0.5f};
};

}  // namespace brisolet
