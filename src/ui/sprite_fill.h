#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/draw/drawable.h"

namespace brisolet::ui {

/// How a picture covers its widget. From `Quarter` on, the art is a part that is mirrored into the whole.
enum class ESpriteType : int32_t {
    Simple,
    Sliced,
    Tiled,
    Filled,
    Advanced,
    Quarter,        ///< the art is the top left quarter
    Y_Sym,          ///< the art is the left half
    X_Sym,          ///< the art is the top half
    SlicedQuarter,  ///< these three are the same, with each part nine-sliced
    Sliced_Y_Sym,
    Sliced_X_Sym,
};

enum class EFlip { Nothing, Horizontally, Vertically, Both };
enum class ECellType { Invisible, Sliced, Tiled };
/// Where a `Filled` picture grows: to the right, upwards, or clockwise from twelve.
enum class EFillDirection { Horizontal, Vertical, Radial };

/// One axis of a nine-slice grid: where its four edges lie on the widget and on the page.
struct SliceEdges {
    std::array<float, 4> Positions;
    std::array<float, 4> Uvs;
};

/// All that decides the quads of a picture widget.
struct SpriteFill {
    ESpriteType Type = ESpriteType::Sliced;
    Rect Area;
    /// The picture on its page, and the same less its border. `Min` is the picture's bottom left.
    Rect OuterUv;
    Rect InnerUv;
    /// In the picture's pixels: its size, and its left, bottom, right and top borders.
    Vec2 PictureSize{0};
    Vec4 Border{0};
    /// Widget units to one of those pixels.
    float PixelSize = 1;
    EFlip Flip = EFlip::Nothing;
    Color Tint = kWhite;

    bool HasGradient = false;
    Color GradientTop = kWhite;
    Color GradientBottom{0.7f, 0.7f, 0.7f, 1};

    /// Only `Advanced` tiles a cell, and only it heeds the four sides.
    ECellType CenterCell = ECellType::Sliced;
    ECellType LeftCell = ECellType::Sliced;
    ECellType RightCell = ECellType::Sliced;
    ECellType BottomCell = ECellType::Sliced;
    ECellType TopCell = ECellType::Sliced;

    EFillDirection Direction = EFillDirection::Horizontal;
    float Amount = 1;
    bool Inverted = false;

    /// Appends the quads of `Type`; of an unknown type, none.
    void Fill(Mesh& mesh) const;

    /// How many times the art appears across and up.
    Vec2 Repeats() const;
    glm::bvec2 Flipped() const;
    /// `OuterUv` as the flip arranges it.
    Rect DrawingUv() const;
    bool HasBorder() const { return Border * PixelSize != Vec4(0); }
    /// The colour on one of the four horizontal edges of the nine-slice grid, counted from the bottom.
    Color RowColor(int row) const;
    /// The grid over `piece` along x (0) or y (1). Borders keep their size even if they then cross.
    SliceEdges Slice(const Rect& piece, int axis, bool reversed) const;
    /// Appends a grid's cells column by column, each from the bottom up.
    void AddCells(Mesh& mesh, const SliceEdges& columns, const SliceEdges& rows) const;
};

/// The same area of a page, read backwards along the given axes.
Rect Mirrored(Rect uv, glm::bvec2 axes);

}  // namespace brisolet::ui
