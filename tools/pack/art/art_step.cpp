/*
 * Turns the sheets' symbols into page images and the index that locates sprites on them. Pages are
 * laid out from sprite sizes alone, before any drawing, so a page whose tiles and places are
 * unchanged can come whole from the cache. For the rest, the tiles are drawn first and then pasted
 * together. Tiles hold pointers to the sprites, which therefore have to outlive the pages.
 */
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/assets/png.h"
#include "pack/art/pixels.h"
#include "pack/art/sheets.h"
#include "pack/steps.h"

namespace brisolet::pack {
namespace {

/// A page is only as high as its contents. The limit lets a whole restaurant share one, and so its draw calls.
constexpr int kPageWidth = 2048, kPageHeight = 4096;
// Filled with repeated edge pixels by `PasteExtruded`, so two neighbours on a page are at least
// four pixels apart.
constexpr int kMargin = 2;
// With its margins, a sprite of this size makes a page of exactly `kLargestImageSide`.
constexpr int kLargestSpriteSide = kLargestImageSide - 2 * kMargin;

struct Tile {
    const SpriteArt* Art;
    Pixels Size;
    std::string Key;
    // The corner of the sprite itself, inside its margin. The default suits a tile that is alone
    // on its page.
    Pixels TopLeft{kMargin};
    // Stays empty if the page came from the cache or the drawing failed.
    std::string Png;
};

struct Page {
    std::string Name;
    Homes PackedInto;
    std::vector<Tile> Tiles;
    std::string Png;

    // One tile of 100 x 50 at 2, 2 gives 104 x 54.
    Pixels Size() const {
        Pixels size(0);
        for (const Tile& tile : Tiles) size = glm::max(size, tile.TopLeft + tile.Size + kMargin);
        return size;
    }
    // Depends on the tiles' keys and places but not on their drawn bytes, so it is known before
    // anything is drawn. The page's name is left out: a renumbered page is still found.
    std::string Key() const {
        std::string contents;
        for (const Tile& tile : Tiles) contents += fmt::format("{} {} {}\n", tile.Key, tile.TopLeft.x, tile.TopLeft.y);
        return Cache::KeyOf({"page 1", contents});
    }
};

/// Where the tiles would go on a page; those that don't fit are marked so.
std::vector<stbrp_rect> Pack(const std::vector<Tile>& tiles) {
    // stb_rect_pack sorts while it works but restores the order, so `rects[i]` belongs to
    // `tiles[i]`.
    std::vector<stbrp_rect> rects;
    rects.reserve(tiles.size());
    for (const Tile& tile : tiles) rects.push_back({.w = tile.Size.x + 2 * kMargin, .h = tile.Size.y + 2 * kMargin});
    // With as many nodes as the page has columns, the packer needn't round widths up.
    std::vector<stbrp_node> nodes(kPageWidth);
    stbrp_context context;
    stbrp_init_target(&context, kPageWidth, kPageHeight, nodes.data(), int(nodes.size()));
    stbrp_pack_rects(&context, rects.data(), int(rects.size()));
    return rects;
}

/// Takes out as many tiles as fit on a page, or else one that needs a larger page to itself.
std::vector<Tile> TakePageful(std::vector<Tile>& waiting) {
    // `waiting` must not be empty.
    std::vector<stbrp_rect> rects = Pack(waiting);
    // An empty page refuses a tile only if it is too large, so here each tile is. The first goes
    // alone to the corner of its own page, which also guarantees that the caller's loop makes
    // progress.
    if (std::ranges::none_of(rects, &stbrp_rect::was_packed)) rects[0] = {.was_packed = true};

    std::vector<Tile> placed;
    std::vector<Tile> left;
    for (size_t i = 0; i < rects.size(); ++i) {
        // The packer places the box with its margin; the sprite starts further in.
        if (rects[i].was_packed) waiting[i].TopLeft = Pixels(rects[i].x, rects[i].y) + kMargin;
        (rects[i].was_packed ? placed : left).push_back(std::move(waiting[i]));
    }
    waiting = std::move(left);
    return placed;
}

/// The tiles of a folder's first page. It takes whole sheets, in order, as long as another fits, and only then a
/// part of one. Pictures of one sheet are mostly drawn together, like a town's ground or its buildings; scattered
/// over two pages, a scene that sorts them by depth switches page, and so draw call, at nearly every picture.
std::vector<Tile> TakeFirstPage(std::vector<Tile>& waiting) {
    std::vector<Tile> page;
    std::vector<Tile> left;
    for (auto sheet = waiting.begin(); sheet != waiting.end();) {
        // Relies on the tiles of one sheet being adjacent, as `ReadSprites` delivers them.
        const auto end = std::find_if(sheet, waiting.end(),
                                      [&](const Tile& tile) { return tile.Art->Where.File != sheet->Art->Where.File; });
        // A copy, so that `page` survives a trial that fails.
        std::vector<Tile> tried = page;
        tried.insert(tried.end(), sheet, end);
        if (std::ranges::all_of(Pack(tried), &stbrp_rect::was_packed)) {
            page = std::move(tried);
        } else {
            // Set aside for a later page, while smaller sheets further on may still fit this one.
            left.insert(left.end(), std::make_move_iterator(sheet), std::make_move_iterator(end));
        }
        sheet = end;
    }
    waiting = std::move(left);
    // No sheet fits whole, so `waiting` again has its full content in the old order, and sheets
    // may be split.
    if (page.empty()) return TakePageful(waiting);
    // The trials kept no positions. These same tiles in this same order have already fitted, so
    // they do again.
    const std::vector<stbrp_rect> rects = Pack(page);
    for (size_t i = 0; i < rects.size(); ++i) page[i].TopLeft = Pixels(rects[i].x, rects[i].y) + kMargin;
    return page;
}

std::vector<Page> LayOut(const std::vector<SpriteArt>& sprites, Job& job) {
    std::map<std::string, std::vector<Tile>> groups;
    for (const SpriteArt& art : sprites) {
        // Comes before the size check, so the name is defined even if the picture is refused.
        job.Catalog.Define(EReference::Sprite, art.Frame.Name, art.Where,
                           job.Plan.Claim(BundlePlan::EList::Art, art.Group));
        const Pixels size = PixelsFor(art.Frame.Size, art.Scale);
        if (std::max(size.x, size.y) > kLargestSpriteSide) {
            job.Problems.Error(art.Where, "{} x {} pixels is over {}; lower data-scale", size.x, size.y,
                               kLargestSpriteSide);
            continue;
        }
        groups[art.Group].push_back(
            {&art, size, Cache::KeyOf({"sprite 1", art.Svg, fmt::format("{} {}", size.x, size.y)})});
    }
    std::vector<Page> pages;
    for (auto& [group, tiles] : groups) {
        const Homes homes = job.Plan.Claim(BundlePlan::EList::Art, group);
        // Each round takes at least one tile, so this ends. The pages of "town" are "town-1.png",
        // "town-2.png" and so on.
        for (int number = 1; !tiles.empty(); ++number) {
            pages.push_back(
                {fmt::format("{}-{}.png", group.empty() ? "_" : group, number), homes, TakeFirstPage(tiles)});
        }
    }
    return pages;
}

std::string Draw(const Tile& tile, Problems& problems) {
    auto image = Rasterize(tile.Art->Svg, tile.Size, tile.Art->Where, problems);
    if (!image) return {};
    BleedColor(*image);
    return EncodePng(*image);
}

std::string Compose(const Page& page) {
    Image image = BlankImage(page.Size());
    for (const Tile& tile : page.Tiles) {
        if (tile.Png.empty()) return {};
        const auto picture = DecodePng(tile.Png);
        if (!picture) throw std::runtime_error("the cache is damaged; delete its folder");
        PasteExtruded(*picture, image, tile.TopLeft, kMargin);
    }
    return EncodePng(image);
}

void Paint(std::vector<Page>& pages, const Cache& cache, Problems& problems) {
    // These point into `pages`, which must not grow or shrink meanwhile.
    std::vector<Page*> stale;
    std::vector<Tile*> tiles;
    for (Page& page : pages) {
        page.Png = cache.Find(page.Key()).value_or("");
        if (!page.Png.empty()) continue;
        stale.push_back(&page);
        for (Tile& tile : page.Tiles) tiles.push_back(&tile);
    }
    // The tiles of all stale pages go in one batch, and must be finished before `Compose` reads
    // them below.
    InParallel(tiles.size(), [&](size_t i) {
        tiles[i]->Png = cache.FindOrMake(tiles[i]->Key, [&] { return Draw(*tiles[i], problems); });
    });
    InParallel(stale.size(), [&](size_t i) {
        stale[i]->Png = cache.FindOrMake(stale[i]->Key(), [&] { return Compose(*stale[i]); });
    });
}

std::string IndexOf(const Page& page) {
    const Vec2 size = page.Size();
    std::string index;
    for (const Tile& tile : page.Tiles) {
        const Vec2 topLeft = Vec2(tile.TopLeft) / size;
        const Vec2 bottomRight = Vec2(tile.TopLeft + tile.Size) / size;
        PackedSprite frame = tile.Art->Frame;
        frame.Page = page.Name;
        // From the lower left to the upper right corner, with v counted down from the page's top,
        // and without the margin. The 100 x 50 tile on its 104 x 54 page gets {2/104, 52/54} and
        // {102/104, 2/54}.
        frame.Uv = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
        index += SpriteIndexLine(frame);
    }
    return index;
}

}  // namespace

void PackArt(Job& job) {
    const std::vector<SpriteArt> sprites = ReadSprites(ReadSources(job.Content / "art", ".svg"), job.Problems);
    std::vector<Page> pages = LayOut(sprites, job);
    Paint(pages, job.Cache, job.Problems);
    for (Page& page : pages) {
        // The image can be moved out before `IndexOf`, which needs just the tiles and the name.
        job.Output.Append(page.PackedInto, page.Name, std::move(page.Png));
        job.Output.Append(page.PackedInto, std::string(kSpriteIndexFile), IndexOf(page));
    }
}

}  // namespace brisolet::pack
