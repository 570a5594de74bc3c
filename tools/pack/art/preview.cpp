/*
 * Draws sprites for people to look at: a labelled sheet of chosen ones, or one picture as icons of
 * several sizes. For the labelled sheet, the whole art folder is read, so that links between
 * sheets resolve, and the wanted sprites are then picked out and arranged. The background with its
 * labels is itself an SVG, rasterized first, and the sprites are blended over it.
 */
#include "pack/art/preview.h"

#include <stdexcept>

#include "engine/assets/png.h"
#include "pack/art/pixels.h"
#include "pack/art/sheets.h"
#include "pack/steps.h"
#include "pack/xml.h"

namespace brisolet::pack {
namespace {

constexpr int kRowWidth = 1600;
constexpr int kGap = 14;
constexpr int kLabelHeight = 18;
// An estimate that leaves room for the label; a character of several bytes counts several times.
constexpr int kLabelWidthPerByte = 7;

// `TopLeft` is the picture's corner; its label lies in the `kLabelHeight` pixels above.
struct Cell {
    const SpriteArt* Art;
    Pixels Size;
    Pixels TopLeft{0};
};

/// The folder with the palette, or the sheet's own when there is none above it.
fs::path ArtFolderOf(const fs::path& sheet) {
    // Climbs from the sheet's folder towards the root, so the nearest palette wins.
    for (fs::path folder = sheet.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / "palette.svg")) return folder;
    }
    return sheet.parent_path();
}

/// Sets the cells in rows, and gives the size of the whole.
Pixels Arrange(std::vector<Cell>& cells) {
    Pixels pen(kGap);
    Pixels extent(0);
    for (Cell& cell : cells) {
        const int width = std::max(cell.Size.x, int(cell.Art->Frame.Name.size()) * kLabelWidthPerByte);
        // The first cell of a row never wraps, so one wider than `kRowWidth` doesn't leave an
        // empty row behind. A new row starts below the tallest cell so far: with pictures 40 and
        // 100 high in the first row, at 14 + 18 + 100 + 14 = 146.
        if (pen.x > kGap && pen.x + width > kRowWidth) pen = {kGap, extent.y};
        cell.TopLeft = pen + Pixels(0, kLabelHeight);
        pen.x += width + kGap;
        // `pen.x` already includes the gap, which becomes the right margin.
        extent = glm::max(extent, Pixels(pen.x, cell.TopLeft.y + cell.Size.y + kGap));
    }
    return extent;
}

/// The labels, and behind each sprite a paler box that shows its extent.
std::string GroundOf(const std::vector<Cell>& cells, Pixels size) {
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" font-size="12" )"
                                  R"(font-family="sans-serif"><rect width="{0}" height="{1}" fill="#7f8f9a"/>)",
                                  size.x, size.y);
    for (const Cell& cell : cells) {
        pugi::xml_document name;
        // Going through a text node escapes characters such as & and <, which would break the SVG.
        name.append_child(pugi::node_pcdata).set_value(cell.Art->Frame.Name.c_str());
        svg += fmt::format(R"svg(<g transform="translate({} {})"><rect width="{}" height="{}" fill="#8b9ba6"/>)svg"
                           R"(<text y="-5" fill="#fff">{}</text></g>)",
                           cell.TopLeft.x, cell.TopLeft.y, cell.Size.x, cell.Size.y, XmlText(name));
    }
    return svg + "</svg>";
}

}  // namespace

void Preview(const PreviewOptions& options, Problems& problems) {
    // Made canonical, like the sheets' paths below, because the two are compared as text.
    const auto sources = ReadSources(ArtFolderOf(fs::canonical(options.Sheets.at(0))), ".svg");
    // Measures the folder's other sheets too, so their problems are reported as well.
    const std::vector<SpriteArt> sprites = ReadSprites(sources, problems);
    std::vector<Cell> cells;
    for (const fs::path& sheet : options.Sheets) {
        const std::string path = fs::canonical(sheet);
        for (const SpriteArt& art : sprites) {
            // An empty `Only` is found in any name, and so lets all through.
            if (art.Where.File != path || art.Frame.Name.find(options.Only) == std::string::npos) continue;
            // The zoom takes the place of the sprite's own data-scale.
            cells.push_back({&art, PixelsFor(art.Frame.Size, options.Zoom)});
        }
    }
    if (cells.empty()) throw std::runtime_error("there are no sprites to show");

    const Pixels size = Arrange(cells);
    // This SVG has no source file, so a failure is reported at the output's path.
    auto ground = Rasterize(GroundOf(cells, size), size, {options.Output}, problems);
    if (!ground) return;
    // The cells don't overlap, so the threads write to separate pixels of the ground.
    InParallel(cells.size(), [&](size_t i) {
        const Cell& cell = cells[i];
        const auto picture = Rasterize(cell.Art->Svg, cell.Size, cell.Art->Where, problems);
        // A sprite that can't be drawn leaves its label and an empty box.
        if (picture) Blend(*picture, *ground, cell.TopLeft);
    });
    WriteBytes(options.Output, EncodePng(*ground));
}

void DrawIcon(const IconOptions& options, Problems& problems) {
    const std::optional<std::string> svg = ReadBytes(options.Picture);
    if (!svg) throw std::runtime_error("can't read " + options.Picture.string());
    for (const int side : options.Sizes) {
        const auto picture = Rasterize(*svg, Pixels(side), {options.Picture}, problems);
        // Stops at the first failure; icons of earlier sizes are already written.
        if (!picture) return;
        const std::string folder = fmt::format("{0}x{0}/apps", side);
        // For shop.svg at 48 this is 48x48/apps/shop.png.
        WriteBytes(options.Output / folder / options.Picture.stem().concat(".png"), EncodePng(*picture));
    }
}

}  // namespace brisolet::pack
