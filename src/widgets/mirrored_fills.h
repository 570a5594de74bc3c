#pragma once

#include "ui/sprite_fill.h"

/// Fills that draw one picture several times, mirrored about the widget's centre lines, so that a
/// symmetric piece needs only a half or a quarter of its art in the atlas.
namespace brisolet::ui {

// The plain forms stretch each part whole and take no gradient.
void QuarterFill(const SpriteFill& fill, Mesh& mesh);
void Y_Sym_Fill(const SpriteFill& fill, Mesh& mesh);
void X_Sym_Fill(const SpriteFill& fill, Mesh& mesh);

// The sliced forms draw each part as a nine-slice grid with the whole gradient from its own bottom to its
// own top. Borders are not squeezed to fit. Without a border, each is its plain twin.
void SlicedQuarterFill(const SpriteFill& fill, Mesh& mesh);
void Sliced_Y_Sym_Fill(const SpriteFill& fill, Mesh& mesh);
void Sliced_X_Sym_Fill(const SpriteFill& fill, Mesh& mesh);

}  // namespace brisolet::ui
