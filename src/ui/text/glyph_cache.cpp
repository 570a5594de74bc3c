/*
 * Looks up a glyph's picture by face, index, drawn size and outline, and draws it on the first
 * request. New pictures are packed into shelves on the newest page, each shelf holding cells of
 * one rounded height. When the pages run out, all pictures are forgotten and packing starts on a
 * new page.
 */
#include "ui/text/glyph_cache.h"

#include <utility>

namespace brisolet::ui {
namespace {

constexpr int kPageSide = 2048;
/// Clear pixels round each glyph: one inside its quad for a soft edge, and one that filtering may reach.
constexpr int kMargin = 2;
constexpr int kShelfStep = 8;

/// The steps are small enough that no glyph is shown at under half its size, where filtering would skip pixels.
constexpr int kSizeLadder[] = {16, 20, 25, 32, 40, 50, 64, 80, 100, 128, 160, 200, 256, 320};
constexpr float kOversampling = 1.55f;
/// Large letters hide a soft edge, and would fill pages fast.
constexpr float kMostExtraPixels = 28;
constexpr float kOutlineStepsPerPixel = 2;

int RasterSize(float screenSize) {
    const float wanted = std::min(screenSize * kOversampling, screenSize + kMostExtraPixels);
    // 20 wants 31 and gets 32; 100 wants 128 and gets just that. The search stops before the last
    // step, so anything larger gets 320.
    return *std::lower_bound(std::begin(kSizeLadder), std::end(kSizeLadder) - 1, wanted);
}

void PaintCell(Image& page, glm::ivec2 corner, const GlyphBitmap& bitmap) {
    for (int y = -kMargin; y < bitmap.Size.y + kMargin; ++y) {
        uint8_t* row = &page.Pixels[4 * size_t((corner.y + kMargin + y) * page.Width + corner.x)];
        // Clear pixels are white too, or filtering would darken the edges.
        std::fill_n(row, 4 * (bitmap.Size.x + 2 * kMargin), 255);
        for (int x = -kMargin; x < bitmap.Size.x + kMargin; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < bitmap.Size.x && y < bitmap.Size.y;
            row[4 * (x + kMargin) + 3] = inside ? bitmap.Coverage[y * bitmap.Size.x + x] : 0;
        }
    }
}

}  // namespace

GlyphCache& GlyphCache::Shared() {
    static GlyphCache cache;
    return cache;
}

const GlyphPicture& GlyphCache::Find(Glyph glyph, float size, float outline) {
    const int rasterSize = RasterSize(size);
    // The outline is rounded to half pixels before it enters the key, so close values share a
    // picture: 0.1 at size 32 is 3.2 pixels and becomes 3.
    const uint64_t outlineSteps = std::lround(Clamp01(outline) * float(rasterSize) * kOutlineStepsPerPixel);
    const uint64_t key =
        uint64_t(glyph.Face) << 48 | uint64_t(glyph.Index) << 32 | uint64_t(rasterSize) << 16 | outlineSteps;
    if (const auto found = mPictures.find(key); found != mPictures.end()) return found->second;

    ++mDrawnCount;
    GlyphPicture picture =
        Store(Font::Rasterize(glyph, rasterSize, float(outlineSteps) / kOutlineStepsPerPixel), rasterSize);
    // Stored only now, because `Store` may start a page and clear the map.
    return mPictures[key] = std::move(picture);
}

GlyphPicture GlyphCache::Store(const GlyphBitmap& bitmap, int size) {
    const glm::ivec2 cell = bitmap.Size + 2 * kMargin;
    // A blank such as a space, or a cell larger than a page, gets a picture without a page.
    if (bitmap.Coverage.empty() || std::max(cell.x, cell.y) > kPageSide) return {};
    const glm::ivec2 corner = Reserve(cell);
    PaintCell(mPage->Paint({corner, corner + cell}), corner, bitmap);

    // The quad takes in one clear pixel on each side: a bitmap of 10 by 20 gets a quad of 12 by 22
    // in a cell of 14 by 24.
    const Vec2 extent = bitmap.Size + 2;
    const Vec2 onPage = corner + kMargin - 1;
    const Vec2 fromPen = Vec2(bitmap.Offset) + Vec2(-1, 1 - extent.y);
    return {mPage,
            {(onPage + Vec2(0, extent.y)) / float(kPageSide), (onPage + Vec2(extent.x, 0)) / float(kPageSide)},
            {fromPen / float(size), (fromPen + extent) / float(size)}};
}

glm::ivec2 GlyphCache::Reserve(glm::ivec2 cell) {
    // Rounded up to a multiple of 8, so 34 becomes 40, and glyphs of nearly one height can share a
    // shelf.
    const int height = (cell.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : mShelves) {
        if (shelf.Height != height || shelf.Used + cell.x > kPageSide) continue;
        return {std::exchange(shelf.Used, shelf.Used + cell.x), shelf.Top};
    }
    int top = mShelves.empty() ? 0 : mShelves.back().Top + mShelves.back().Height;
    if (!mPage || top + height > kPageSide) {
        StartPage();
        top = 0;
    }
    mShelves.push_back({top, height, cell.x});
    return {0, top};
}

void GlyphCache::StartPage() {
    if (mPageCount == kMostPages) {
        // The map's hold on the old pages ends here.
        mPictures.clear();
        mPageCount = 0;
    }
    ++mPageCount;
    mShelves.clear();
    // A new texture rather than a wiped one, since meshes may still show the old page.
    mPage = std::make_shared<Texture>(Image{kPageSide, kPageSide, std::vector<uint8_t>(4 * kPageSide * kPageSide)});
}

}  // namespace brisolet::ui
