/*
 * Draws lists of triangles through SDL's renderer and keeps the textures they use under numeric
 * ids. FindTexture turns an id into SDL's texture; an unknown id and one whose creation failed
 * both give null, and writes and draw calls that name such an id are skipped. Draw clears the
 * current target and draws on it, and the result can be read back before it is presented.
 * DrawPicture uses the same path, with a canvas in place of the window while its callback runs.
 */
#include "desktop/window/sdl_renderer.h"

#include "engine/core/log.h"

namespace brisolet {
namespace {

constexpr int kBytesPerPixel = 4;

SDL_Rect ToPixels(const Rect& area) {
    // The corners are rounded rather than the size, so areas that share an edge still share it in
    // pixels: 0 to 10.4 and 10.4 to 20.8 become 0 to 10 and 10 to 21.
    const glm::ivec2 min = glm::round(area.Min);
    const glm::ivec2 max = glm::round(area.Max);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

SdlRenderer::SdlRenderer(std::unique_ptr<SdlWindow> window)
    : mWindow(std::move(window)), mRenderer(SDL_CreateRenderer(mWindow->Get(), -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!mRenderer) throw SdlError("can't draw in the window");
    // This blend mode applies to triangles without a texture. Textures carry their own, set in
    // CreateTexture.
    SDL_SetRenderDrawBlendMode(mRenderer.get(), SDL_BLENDMODE_BLEND);
}

TextureId SdlRenderer::CreateTexture(const Image& image) {
    const TextureId texture = CreateTexture(image.Width, image.Height);
    WriteRows(texture, image, 0);
    return texture;
}

TextureId SdlRenderer::CreateTexture(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(mRenderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    // The id is given out even when SDL made no texture. It then maps to null, so later writes and
    // draws with it do nothing.
    mTextures[++mLastTexture].reset(texture);
    if (!texture) {
        Log::Error("Couldn't make a texture of {} x {}: {}", width, height, SDL_GetError());
        return mLastTexture;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return mLastTexture;
}

void SdlRenderer::WriteRows(TextureId texture, const Image& rows, int top) {
    SDL_Texture* found = FindTexture(texture);
    int width = 0;
    int height = 0;
    // The widths must match, because the band spans the whole texture and the row length in bytes
    // is taken from that width.
    if (!found || SDL_QueryTexture(found, nullptr, nullptr, &width, &height) != 0 || rows.Width != width) return;
    // Rows below the bottom edge are cut off: 32 rows written at 96 into a texture 100 high leave
    // a band of 4.
    const SDL_Rect band{0, top, width, std::min(rows.Height, height - top)};
    if (top < 0 || band.h <= 0) return;
    SDL_UpdateTexture(found, &band, rows.Pixels.data(), width * kBytesPerPixel);
}

void SdlRenderer::UpdateTexture(TextureId texture, const Image& image, const Rect& area) {
    const Rect inside = area.Intersection({Vec2(0), Vec2(image.Width, image.Height)});
    if (inside.IsEmpty() || !FindTexture(texture)) return;
    const SDL_Rect pixels = ToPixels(inside);
    // The source starts at the area's first pixel but steps by whole image rows. In an image 100
    // wide, an area at (3, 2) starts at byte (2 * 100 + 3) * 4 = 812.
    const uint8_t* first = image.Pixels.data() + (size_t(pixels.y) * image.Width + pixels.x) * kBytesPerPixel;
    SDL_UpdateTexture(FindTexture(texture), &pixels, first, image.Width * kBytesPerPixel);
}

SDL_Texture* SdlRenderer::FindTexture(TextureId texture) const {
    const auto found = mTextures.find(texture);
    return found != mTextures.end() ? found->second.get() : nullptr;
}

void SdlRenderer::Draw(Color background, std::span<const DrawCall> calls) {
    const glm::u8vec4 color = glm::round(background * 255.0f);
    SDL_RenderSetClipRect(mRenderer.get(), nullptr);
    SDL_SetRenderDrawColor(mRenderer.get(), color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(mRenderer.get());
    for (const DrawCall& call : calls) DrawTriangles(call);
}

void SdlRenderer::DrawTriangles(const DrawCall& call) {
    SDL_Texture* texture = FindTexture(call.Texture);
    const SDL_Rect clip = ToPixels(call.Clip.value_or(Rect()));
    // SDL would take an empty clip for none.
    if (call.Vertices.empty() || (call.Texture && !texture) || (call.Clip && SDL_RectEmpty(&clip))) return;
    SDL_RenderSetClipRect(mRenderer.get(), call.Clip ? &clip : nullptr);

    constexpr int kStride = sizeof(Vertex);
    const Vertex& first = call.Vertices.front();
    // Position, color and texture coordinates are read in place from the interleaved vertices,
    // each stepping by the size of a whole Vertex. The cast relies on the vertex color having the
    // layout of SDL_Color, and the indices must be of int size.
    SDL_RenderGeometryRaw(mRenderer.get(), texture, &first.Position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.Color), kStride, &first.Uv.x, kStride,
                          int(call.Vertices.size()), call.Indices.data(), int(call.Indices.size()), sizeof(int));
}

Vec2 SdlRenderer::PixelSize() const {
    glm::ivec2 size(0);
    SDL_GetRendererOutputSize(mRenderer.get(), &size.x, &size.y);
    return size;
}

Image SdlRenderer::ReadFrame() const {
    return ReadPixels(PixelSize());
}

Image SdlRenderer::DrawPicture(glm::ivec2 size, const std::function<void()>& draw) {
    const CPointer<SDL_Texture, SDL_DestroyTexture> canvas(
        SDL_CreateTexture(mRenderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!canvas || SDL_SetRenderTarget(mRenderer.get(), canvas.get()) != 0) throw SdlError("can't draw a picture");
    // The pixels are read while the canvas is still the target. Both ways out then give drawing
    // back to the window before the canvas is destroyed.
    try {
        draw();
        Image picture = ReadPixels(size);
        SDL_SetRenderTarget(mRenderer.get(), nullptr);
        return picture;
    } catch (...) {
        SDL_SetRenderTarget(mRenderer.get(), nullptr);
        throw;
    }
}

Image SdlRenderer::ReadPixels(glm::ivec2 size) const {
    Image frame{size.x, size.y, std::vector<uint8_t>(size_t(size.x) * size.y * kBytesPerPixel)};
    if (SDL_RenderReadPixels(mRenderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.Pixels.data(),
                             size.x * kBytesPerPixel) != 0) {
        throw SdlError("can't read the frame");
    }
    // Alpha is the last of each pixel's four bytes, at 3, 7, 11 and so on. Setting it makes the
    // image opaque whatever the target held.
    for (size_t alpha = 3; alpha < frame.Pixels.size(); alpha += kBytesPerPixel) frame.Pixels[alpha] = SDL_ALPHA_OPAQUE;
    return frame;
}

}  // namespace brisolet
