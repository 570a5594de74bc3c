#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/texture.h"
#include "ui/text/font.h"

namespace brisolet::ui {

struct GlyphPicture {
    /// Null for a glyph that draws nothing.
    std::shared_ptr<const Texture> Page;
    Rect Uv;
    /// From the pen on the baseline, as a share of the font size.
    Rect Area;
};

/// White pictures of the glyphs in use, on a few pages.
///
/// A glyph is drawn finer than the screen shows it, at one of a short ladder of sizes. So it is sharp
/// at any fraction of a pixel and through a scale tween, and labels of nearly one size share it.
class GlyphCache {
public:
    /// With this many pages full the cache starts afresh; meshes keep the old pages for as long as they need them.
    static constexpr int kMostPages = 4;

    static GlyphCache& Shared();

    /// `size` is the font size in screen pixels and `outline` a share of it. Valid until the next call.
    const GlyphPicture& Find(Glyph glyph, float size, float outline);
    /// How many pictures have ever been drawn.
    size_t DrawnCount() const { return mDrawnCount; }

private:
    /// A row of cells of about one height on the newest page.
    struct Shelf {
        int Top;
        int Height;
        int Used;
    };

    GlyphPicture Store(const GlyphBitmap& bitmap, int size);
    /// The top left corner of a free cell.
    glm::ivec2 Reserve(glm::ivec2 cell);
    void StartPage();

    std::unordered_map<uint64_t, GlyphPicture> mPictures;
    std::shared_ptr<Texture> mPage;
    std::vector<Shelf> mShelves;
    int mPageCount = 0;
    size_t mDrawnCount = 0;
};

}  // namespace brisolet::ui
