/*
 * Turns the settings of a picture widget into quads appended to a mesh. `Fill` picks a painter by
 * type. The painters here work from cells, rectangles with their part of the page and a colour for
 * the bottom and the top: one for the whole picture, or nine where a grid of columns crosses a
 * grid of rows. Cells are then cropped, tiled or added as they are. Nothing is kept between calls,
 * so area, borders and page rectangles must be set before `Fill`.
 */
#include "ui/sprite_fill.h"

#include <numbers>

#include "widgets/mirrored_fills.h"

namespace brisolet::ui {
namespace {

/// Tiles are stretched rather than let a tiny picture cost more quads than this along an axis.
constexpr float kMostTiles = 128;

/// An upright quad whose colour runs from its bottom to its top.
struct Cell {
    Rect Area;
    Rect Uv;
    Color Bottom;
    Color Top;

    Color ColorAt(float height) const { return glm::mix(Bottom, Top, height); }

    /// What of the cell lies in `window`, which overlaps it.
    Cell Cropped(const Rect& window) const {
        // The kept edges become shares of the cell, which then cut page and colours alike. A cell
        // from 0 to 10 cropped at 4 starts 0.4 of the way through its picture. The cell must have
        // a size on both axes, as it is divided by.
        const Rect kept = Area.Intersection(window);
        const Vec2 from = (kept.Min - Area.Min) / Area.Size();
        const Vec2 to = (kept.Max - Area.Min) / Area.Size();
        return {kept, {glm::mix(Uv.Min, Uv.Max, from), glm::mix(Uv.Min, Uv.Max, to)}, ColorAt(from.y), ColorAt(to.y)};
    }

    void AddTo(Mesh& mesh) const {
        mesh.AddQuad(Area, Uv, Bottom);
        // This relies on `AddQuad` appending four colours with the two top corners in the middle.
        std::fill_n(mesh.Colors.end() - 3, 2, Top);
    }
};

Cell WholeCell(const SpriteFill& fill) {
    return {fill.Area, fill.DrawingUv(), fill.RowColor(0), fill.RowColor(3)};
}

// Column and row run from 0 to 2, since the far edge is read at the next index. Cells above each
// other share a row colour, so the gradient has no seam.
Cell GridCell(const SpriteFill& fill, const SliceEdges& x, const SliceEdges& y, int column, int row) {
    return {{{x.Positions[column], y.Positions[row]}, {x.Positions[column + 1], y.Positions[row + 1]}},
            {{x.Uvs[column], y.Uvs[row]}, {x.Uvs[column + 1], y.Uvs[row + 1]}},
            fill.RowColor(row),
            fill.RowColor(row + 1)};
}

/// The grid over the whole widget. Borders that don't fit shrink together, so a short bar keeps both ends.
SliceEdges FittedSlice(const SpriteFill& fill, int axis) {
    SliceEdges edges = fill.Slice(fill.Area, axis, fill.Flipped()[axis]);
    auto& [start, low, high, end] = edges.Positions;
    // Both borders keep their proportion. With borders of 30 and 10 on a width of 30, low is 30
    // and high is 20, so they meet at 30 / 40 of the width, which is 22.5. The middle cell is then
    // empty.
    if (low > high) low = high = glm::mix(start, end, (low - start) / (low - start + end - high));
    return edges;
}

/// Covers the cell with copies of its picture, from the bottom left.
void AddTiles(Mesh& mesh, const Cell& cell, Vec2 tileSize) {
    if (cell.Area.IsEmpty()) return;
    const Vec2 size = cell.Area.Size();
    // A width of 1280 with tiles of 5 gets tiles of 10, so 128 of them. It also keeps a tile size
    // of zero out of the division below.
    tileSize = glm::max(tileSize, size / kMostTiles);
    // The small slack keeps a rounding error from adding a sliver: 3.0002 tiles count as 3.
    const glm::ivec2 count = glm::ceil(size / tileSize - 0.001f);
    for (int row = 0; row < count.y; ++row) {
        const Color bottom = cell.ColorAt(float(row) * tileSize.y / size.y);
        // The last row may reach past the cell and its colour past the top one. In a cell 100 high
        // with tiles of 40, the third ends at 1.2; cropping it halfway, at 100, brings the colour
        // back to 1.
        const Color top = cell.ColorAt(float(row + 1) * tileSize.y / size.y);
        for (int column = 0; column < count.x; ++column) {
            const Vec2 corner = cell.Area.Min + tileSize * Vec2(column, row);
            Cell{{corner, corner + tileSize}, cell.Uv, bottom, top}.Cropped(cell.Area).AddTo(mesh);
        }
    }
}

void SlicedFill(const SpriteFill& fill, Mesh& mesh) {
    // Without a border the whole picture fits in one quad, and `CenterCell` is not consulted.
    if (!fill.HasBorder()) return WholeCell(fill).AddTo(mesh);
    fill.AddCells(mesh, FittedSlice(fill, 0), FittedSlice(fill, 1));
}

ECellType TypeOfCell(const SpriteFill& fill, int column, int row) {
    // Rows count from the bottom, so the array starts with the bottom cell. Corners fall through
    // to `Sliced`.
    if (column == 1) return std::array{fill.BottomCell, fill.CenterCell, fill.TopCell}[row];
    if (row == 1) return column == 0 ? fill.LeftCell : fill.RightCell;
    return ECellType::Sliced;
}

void AdvancedFill(const SpriteFill& fill, Mesh& mesh) {
    const SliceEdges columns = FittedSlice(fill, 0);
    const SliceEdges rows = FittedSlice(fill, 1);
    const Vec4& border = fill.Border;
    // The size of the art's middle on the widget before any stretching, which is the size of one
    // tile.
    const Vec2 middle = (fill.PictureSize - Vec2(border.x + border.z, border.y + border.w)) * fill.PixelSize;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const Cell cell = GridCell(fill, columns, rows, column, row);
            const ECellType type = TypeOfCell(fill, column, row);
            if (type == ECellType::Invisible) continue;
            // A side repeats only along its length: the left cell upwards, the top cell across,
            // the centre both ways. On an axis that doesn't repeat, the tile is as large as the
            // cell, so a sliced cell comes out as one quad.
            const glm::bvec2 repeats(type == ECellType::Tiled && column == 1, type == ECellType::Tiled && row == 1);
            AddTiles(mesh, cell, glm::mix(cell.Area.Size(), middle, repeats));
        }
    }
}

/// The nine-sliced picture, cut off at the amount.
void StraightFill(const SpriteFill& fill, Mesh& mesh) {
    const int axis = fill.Direction == EFillDirection::Vertical;
    // At a width of 200 and an amount of 0.25, 150 is hidden. That leaves 0 to 50, or 150 to 200
    // when inverted.
    const float hidden = fill.Area.Size()[axis] * (1 - Clamp01(fill.Amount));
    Rect window = fill.Area;
    if (fill.Inverted) {
        window.Min[axis] += hidden;
    } else {
        window.Max[axis] -= hidden;
    }
    // The grid spans the whole widget, not the window, so the borders stay put while the amount
    // changes.
    const SliceEdges columns = FittedSlice(fill, 0);
    const SliceEdges rows = FittedSlice(fill, 1);
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const Cell cell = GridCell(fill, columns, rows, column, row);
            // The test also keeps empty cells, such as those of a missing border, away from the
            // division in `Cropped`.
            if (!cell.Area.Intersection(window).IsEmpty()) cell.Cropped(window).AddTo(mesh);
        }
    }
}

/// A fan of quads, a quarter turn each: the centre, the quarter's start, its corner and its end.
void RadialFill(const SpriteFill& fill, Mesh& mesh) {
    const Cell whole = WholeCell(fill);
    const auto addPoint = [&](Vec2 share) {
        mesh.Positions.push_back(glm::mix(whole.Area.Min, whole.Area.Max, share));
        mesh.Uvs.push_back(glm::mix(whole.Uv.Min, whole.Uv.Max, share));
        mesh.Colors.push_back(whole.ColorAt(share.y));
    };
    const float amount = Clamp01(fill.Amount);
    // An amount of 0 adds nothing. At 0.3 there are two quads, and in the second the corner and
    // the end are both held at 0.3, which leaves a triangle.
    for (float start = 0; start < amount; start += 0.25f) {
        addPoint(Vec2(0.5f));
        for (const float turn : {start, start + 0.125f, start + 0.25f}) {
            const float angle = std::min(turn, amount) * 2 * std::numbers::pi_v<float>;
            const Vec2 ray(std::sin(fill.Inverted ? -angle : angle), std::cos(angle));
            // Dividing by the longer component pushes the point from the circle out to the edge of
            // the box: an eighth of a turn lands exactly on the corner (1, 1). Sine for x and
            // cosine for y start at the top and go clockwise.
            addPoint(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
        }
    }
}

}  // namespace

Rect Mirrored(Rect uv, glm::bvec2 axes) {
    // On a mirrored axis `Min` ends up above `Max`: 0.2 to 0.6 becomes 0.6 to 0.2. Blending
    // between the two then reads the art backwards.
    return {glm::mix(uv.Min, uv.Max, axes), glm::mix(uv.Max, uv.Min, axes)};
}

void SpriteFill::Fill(Mesh& mesh) const {
    using enum ESpriteType;
    switch (Type) {
        case Simple: return WholeCell(*this).AddTo(mesh);
        case Sliced: return SlicedFill(*this, mesh);
        case Tiled: return AddTiles(mesh, WholeCell(*this), PictureSize * PixelSize);
        case Filled: return Direction == EFillDirection::Radial ? RadialFill(*this, mesh) : StraightFill(*this, mesh);
        case Advanced: return AdvancedFill(*this, mesh);
        case Quarter: return QuarterFill(*this, mesh);
        case Y_Sym: return Y_Sym_Fill(*this, mesh);
        case X_Sym: return X_Sym_Fill(*this, mesh);
        case SlicedQuarter: return SlicedQuarterFill(*this, mesh);
        case Sliced_Y_Sym: return Sliced_Y_Sym_Fill(*this, mesh);
        case Sliced_X_Sym: return Sliced_X_Sym_Fill(*this, mesh);
    }
}

Vec2 SpriteFill::Repeats() const {
    using enum ESpriteType;
    if (Type == Quarter || Type == SlicedQuarter) return {2, 2};
    return {Type == Y_Sym || Type == Sliced_Y_Sym ? 2 : 1, Type == X_Sym || Type == Sliced_X_Sym ? 2 : 1};
}

glm::bvec2 SpriteFill::Flipped() const {
    return {Flip == EFlip::Horizontally || Flip == EFlip::Both, Flip == EFlip::Vertically || Flip == EFlip::Both};
}

Rect SpriteFill::DrawingUv() const {
    return Mirrored(OuterUv, Flipped());
}

Color SpriteFill::RowColor(int row) const {
    if (!HasGradient) return Tint;
    const float height = Area.Size().y;
    // The share of the widget's height that a border takes: 20 of 100 puts row 1 a fifth of the
    // way from the bottom colour to the top one. Row 2 is measured from the top down. A border
    // taller than the widget counts as all of it, and a height of zero gives 0.
    const auto share = [&](float border) { return height > 0 ? Clamp01(border * PixelSize / height) : 0; };
    switch (row) {
        case 0: return Tint * GradientBottom;
        case 1: return Tint * glm::mix(GradientBottom, GradientTop, share(Border.y));
        case 2: return Tint * glm::mix(GradientTop, GradientBottom, share(Border.w));
        default: return Tint * GradientTop;
    }
}

SliceEdges SpriteFill::Slice(const Rect& piece, int axis, bool reversed) const {
    // Borders are stored as left, bottom, right, top, so the two ends of an axis lie two places
    // apart.
    float low = Border[axis] * PixelSize;
    float high = Border[axis + 2] * PixelSize;
    std::array uvs{OuterUv.Min[axis], InnerUv.Min[axis], InnerUv.Max[axis], OuterUv.Max[axis]};
    // Borders swap along with the page edges, so each keeps its own art. On a piece from 0 to 100,
    // borders of 10 and 30 give 0, 10, 70, 100, and reversed 0, 30, 90, 100.
    if (reversed) {
        std::swap(low, high);
        std::ranges::reverse(uvs);
    }
    return {{piece.Min[axis], piece.Min[axis] + low, piece.Max[axis] - high, piece.Max[axis]}, uvs};
}

void SpriteFill::AddCells(Mesh& mesh, const SliceEdges& columns, const SliceEdges& rows) const {
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            // Leaving out the centre makes a hollow frame. Cells without a size are still added
            // here.
            if (column == 1 && row == 1 && CenterCell == ECellType::Invisible) continue;
            GridCell(*this, columns, rows, column, row).AddTo(mesh);
        }
    }
}

}  // namespace brisolet::ui
