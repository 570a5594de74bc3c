#pragma once

#include "engine/ports/renderer.h"

namespace brisolet {

/// Takes textures, numbering them from 1, and shows nothing. A test overrides what it watches.
class QuietRenderer : public Renderer {
public:
    TextureId CreateTexture(const Image&) override { return ++mTextures; }
    TextureId CreateTexture(int, int) override { return ++mTextures; }
    void WriteRows(TextureId, const Image&, int) override {}
    void UpdateTexture(TextureId, const Image&, const Rect&) override {}
    void DestroyTexture(TextureId) override {}
    void Draw(Color, std::span<const DrawCall>) override {}

private:
    TextureId mTextures = 0;
};

}  // namespace brisolet
