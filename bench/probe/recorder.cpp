/*
 * Keeps textures and draw calls in memory and writes them out in the layout that the floor program
 * reads. Frames are encoded as they are drawn, while textures stay in `mImages`, where later
 * updates overwrite them. `Draw` also notes which textures it was given, and `Save` uses that to
 * choose what to write.
 */
#include "probe/recorder.h"

#include <algorithm>
#include <fstream>

#include "engine/draw/screen.h"
#include "floor/recording.h"

namespace brisolet {

// Vertices are written as raw bytes and read back as `SDL_Vertex`, so the two layouts must agree.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, Uv) == offsetof(SDL_Vertex, tex_coord));

TextureId Recorder::CreateTexture(const Image& image) {
    // Ids start at 1, which leaves 0 for calls without a texture. Destroying a texture removes
    // nothing from the map, so the size does not shrink and give an id twice.
    const auto id = TextureId(mImages.size() + 1);
    mImages[id] = image;
    return id;
}

TextureId Recorder::CreateTexture(int width, int height) {
    return CreateTexture(Image{width, height, std::vector<uint8_t>(size_t(width) * height * 4)});
}

void Recorder::WriteRows(TextureId texture, const Image& rows, int top) {
    Image& image = mImages.at(texture);
    // Rows must be as wide as the texture. With a width of 64, row 2 starts at byte 512.
    std::ranges::copy(rows.Pixels, image.Pixels.begin() + ptrdiff_t(top) * image.Width * 4);
}

void Recorder::Draw(Color background, std::span<const DrawCall> calls) {
    const glm::u8vec4 color = glm::round(background * 255.0f);
    recording::Write(mFrames, recording::Frame{{color.r, color.g, color.b, color.a}, int(calls.size())});
    for (const DrawCall& call : calls) {
        mDrawn.insert(call.Texture);
        const glm::ivec2 min = glm::round(call.Clip.value_or(Rect()).Min);
        // Both edges are rounded, and the size is taken from them. A clip from 10.4 to 20.6
        // becomes 10 to 21, 11 wide, so neighbours that share an edge still meet.
        const glm::ivec2 max = glm::round(call.Clip.value_or(Rect()).Max);
        recording::Write(mFrames, recording::Call{.TextureId = call.Texture,
                                                  .IsClipped = call.Clip.has_value(),
                                                  .Clip = {min.x, min.y, max.x - min.x, max.y - min.y},
                                                  .Vertices = int(call.Vertices.size()),
                                                  .Indices = int(call.Indices.size())});
        recording::WriteMany(mFrames, call.Vertices);
        recording::WriteMany(mFrames, call.Indices);
    }
    ++mFrameCount;
}

void Recorder::Save(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    file.exceptions(std::ios::failbit | std::ios::badbit);
    const glm::ivec2 size = Screen::Size();
    const auto isDrawn = [this](const auto& texture) { return mDrawn.contains(texture.first); };
    // The reader loads as many textures as the header says, so this count must use the same test
    // as the loop below.
    const int drawn = int(std::ranges::count_if(mImages, isDrawn));
    recording::Write(file, recording::Header{size.x, size.y, drawn, mFrameCount});
    for (const auto& [id, image] : mImages) {
        if (!mDrawn.contains(id)) continue;
        recording::Write(file, recording::Texture{id, image.Width, image.Height});
        recording::WriteMany<uint8_t>(file, image.Pixels);
    }
    file << mFrames.view();
}

}  // namespace brisolet
