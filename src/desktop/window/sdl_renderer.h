#pragma once

#include <functional>
#include <unordered_map>

#include "desktop/window/sdl_window.h"
#include "engine/ports/renderer.h"

namespace brisolet {

class SdlRenderer final : public Renderer {
public:
    explicit SdlRenderer(std::unique_ptr<SdlWindow> window);

    TextureId CreateTexture(const Image& image) override;
    TextureId CreateTexture(int width, int height) override;
    void WriteRows(TextureId texture, const Image& rows, int top) override;
    void UpdateTexture(TextureId texture, const Image& image, const Rect& area) override;
    void DestroyTexture(TextureId texture) override { mTextures.erase(texture); }
    void Draw(Color background, std::span<const DrawCall> calls) override;

    SdlWindow& GetWindow() const { return *mWindow; }
    Vec2 PixelSize() const;
    /// What has been drawn and not yet presented.
    Image ReadFrame() const;
    /// What `draw` draws on a canvas of that many pixels in place of the window, which keeps its size.
    Image DrawPicture(glm::ivec2 size, const std::function<void()>& draw);
    /// Waits for the display, where the driver can.
    void Present() { SDL_RenderPresent(mRenderer.get()); }

private:
    SDL_Texture* FindTexture(TextureId texture) const;
    void DrawTriangles(const DrawCall& call);
    Image ReadPixels(glm::ivec2 size) const;

    std::unique_ptr<SdlWindow> mWindow;
    CPointer<SDL_Renderer, SDL_DestroyRenderer> mRenderer;
    std::unordered_map<TextureId, CPointer<SDL_Texture, SDL_DestroyTexture>> mTextures;
    TextureId mLastTexture = 0;
};

}  // namespace brisolet
