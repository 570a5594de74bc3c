#pragma once

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "engine/ports/renderer.h"

namespace brisolet {

/// A renderer that shows nothing and keeps what it is given, for the floor to replay.
class Recorder final : public Renderer {
public:
    TextureId CreateTexture(const Image& image) override;
    TextureId CreateTexture(int width, int height) override;
    void UpdateTexture(TextureId texture, const Image& image, const Rect&) override { mImages[texture] = image; }
    void WriteRows(TextureId texture, const Image& rows, int top) override;
    void DestroyTexture(TextureId) override {}
    void Draw(Color background, std::span<const DrawCall> calls) override;

    /// Writes the frames drawn so far, with the last state of each texture that they draw from. A texture made
    /// ahead and not drawn yet is left out, as a program that only draws these frames would not have it.
    void Save(const std::string& path) const;

private:
    std::map<TextureId, Image> mImages;
    std::set<TextureId> mDrawn;
    std::ostringstream mFrames;
    int mFrameCount = 0;
};

}  // namespace brisolet
