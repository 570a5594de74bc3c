/*
 * Cuts the widget's area into halves or quarters and draws the same picture into each, turned so
 * that the parts mirror one another across the centre lines. The public fills choose the pieces;
 * `AddPlain` makes one quad of each, and `AddSliced` a grid of cells.
 */
#include "widgets/mirrored_fills.h"

#include <initializer_list>

namespace brisolet::ui {
namespace {

enum class EColumn { Whole, Left, Right };
enum class ERow { Whole, Top, Bottom };

/// A half or a quarter of the widget. The art stands as drawn on the left and at the top.
struct Piece {
    EColumn Column;
    ERow Row;

    glm::bvec2 Mirror() const { return {Column == EColumn::Right, Row == ERow::Bottom}; }

    // A `Whole` axis keeps its full extent. For an area from (0, 0) to (100, 40) the top right
    // quarter runs from (50, 20) to (100, 40), as y grows upwards. Neighbours share the centre
    // line, so no gap opens.
    Rect Of(Rect area) const {
        const Vec2 half = area.Size() * 0.5f;
        if (Column == EColumn::Left) area.Max.x -= half.x;
        if (Column == EColumn::Right) area.Min.x += half.x;
        if (Row == ERow::Top) area.Min.y += half.y;
        if (Row == ERow::Bottom) area.Max.y -= half.y;
        return area;
    }
};

constexpr Piece kLeft{EColumn::Left, ERow::Whole};
constexpr Piece kRight{EColumn::Right, ERow::Whole};
constexpr Piece kTop{EColumn::Whole, ERow::Top};
constexpr Piece kBottom{EColumn::Whole, ERow::Bottom};
constexpr Piece kTopLeft{EColumn::Left, ERow::Top};
constexpr Piece kTopRight{EColumn::Right, ERow::Top};
constexpr Piece kBottomLeft{EColumn::Left, ERow::Bottom};
constexpr Piece kBottomRight{EColumn::Right, ERow::Bottom};

void AddPlain(const SpriteFill& fill, Mesh& mesh, std::initializer_list<Piece> pieces) {
    for (const Piece& piece : pieces) {
        mesh.AddQuad(piece.Of(fill.Area), Mirrored(fill.DrawingUv(), piece.Mirror()), fill.Tint);
    }
}

void AddSliced(const SpriteFill& fill, Mesh& mesh, std::initializer_list<Piece> pieces) {
    for (const Piece& piece : pieces) {
        // A mirrored axis of a flipped picture comes out as drawn.
        const auto edges = [&](int axis) {
            // Each axis is decided alone. In the bottom right piece of a picture flipped only in
            // x, x is drawn unmirrored and y mirrored.
            return fill.Slice(piece.Of(fill.Area), axis, fill.Flipped()[axis] != piece.Mirror()[axis]);
        };
        fill.AddCells(mesh, edges(0), edges(1));
    }
}

}  // namespace

void QuarterFill(const SpriteFill& fill, Mesh& mesh) {
    // These quads meet only at their edges, so their order does not change the picture.
    AddPlain(fill, mesh, {kTopLeft, kBottomLeft, kBottomRight, kTopRight});
}

void Y_Sym_Fill(const SpriteFill& fill, Mesh& mesh) {
    // Symmetric about the vertical centre line, so the halves lie side by side.
    AddPlain(fill, mesh, {kLeft, kRight});
}

void X_Sym_Fill(const SpriteFill& fill, Mesh& mesh) {
    // Symmetric about the horizontal centre line, so the halves lie one above the other.
    AddPlain(fill, mesh, {kTop, kBottom});
}

void SlicedQuarterFill(const SpriteFill& fill, Mesh& mesh) {
    if (!fill.HasBorder()) return QuarterFill(fill, mesh);
    // Each quarter is sliced by its own size, so a border on the art's inner edge appears on both
    // sides of the centre line.
    AddSliced(fill, mesh, {kTopLeft, kBottomLeft, kTopRight, kBottomRight});
}

void Sliced_Y_Sym_Fill(const SpriteFill& fill, Mesh& mesh) {
    if (!fill.HasBorder()) return Y_Sym_Fill(fill, mesh);
    AddSliced(fill, mesh, {kLeft, kRight});
}

void Sliced_X_Sym_Fill(const SpriteFill& fill, Mesh& mesh) {
    if (!fill.HasBorder()) return X_Sym_Fill(fill, mesh);
    AddSliced(fill, mesh, {kTop, kBottom});
}

}  // namespace brisolet::ui
