#pragma once

#include <gtest/gtest.h>

#include "ui/sprite_fill.h"

namespace brisolet::ui {

/// A picture of 16 by 16 with the same coordinates on its page, on a widget of 100 by 80. Its borders are
/// 1 (left), 2 (bottom), 3 (right) and 4 (top).
inline SpriteFill SampleFill(ESpriteType type) {
    return {.Type = type,
            .Area = {{0, 0}, {100, 80}},
            .OuterUv = {{0, 0}, {16, 16}},
            .InnerUv = {{1, 2}, {13, 12}},
            .PictureSize = {16, 16},
            .Border = {1, 2, 3, 4}};
}

inline Mesh MeshOf(const SpriteFill& fill) {
    Mesh mesh;
    fill.Fill(mesh);
    EXPECT_EQ(mesh.Uvs.size(), mesh.Positions.size());
    EXPECT_EQ(mesh.Colors.size(), mesh.Positions.size());
    return mesh;
}

/// Left, bottom, right and top.
using Sides = std::array<float, 4>;

/// One upright quad of a list, whose corners must go bottom left, top left, top right, bottom right.
inline Sides QuadIn(const std::vector<Vec2>& corners, size_t quad) {
    const Vec2 low = corners.at(4 * quad);
    const Vec2 high = corners.at(4 * quad + 2);
    EXPECT_EQ(corners[4 * quad + 1], Vec2(low.x, high.y));
    EXPECT_EQ(corners[4 * quad + 3], Vec2(high.x, low.y));
    return {low.x, low.y, high.x, high.y};
}

}  // namespace brisolet::ui
