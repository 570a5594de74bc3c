#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/ports/renderer.h"

namespace brisolet {

/// Makes a renderer's texture in steps, so that the work can be spread over frames.
class TextureLoad {
public:
    virtual ~TextureLoad() = default;
    /// Does the next step. True once the texture is whole, and then `Take` hands it over.
    virtual bool Step(Renderer& renderer) = 0;
    /// The texture made so far, which is destroyed with the load unless it has been taken. 0 for none yet.
    virtual TextureId Take() = 0;
};

/// A picture that reaches the renderer only when it is first drawn, or earlier when it is prepared.
class Texture {
public:
    /// `open` runs when the texture is first prepared or drawn; the pixels it loads are not kept.
    explicit Texture(std::function<std::unique_ptr<TextureLoad>()> open) : mOpen(std::move(open)) {}
    /// A picture that is kept, to be painted into.
    explicit Texture(Image canvas) : mCanvas(std::move(canvas)) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// The kept picture, for changing the given area of it.
    Image& Paint(const Rect& area);
    /// Brings the renderer's copy up to date, finishing at once what `Prepare` has begun.
    TextureId Upload() const;
    /// Takes one step towards the renderer's copy. True once it is there.
    bool Prepare() const;
    bool IsUploaded() const { return mUploaded; }

private:
    std::function<std::unique_ptr<TextureLoad>()> mOpen;
    mutable std::unique_ptr<TextureLoad> mLoad;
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
