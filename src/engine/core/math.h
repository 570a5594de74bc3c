/*
 * Gives the engine its short names for glm's vectors and quaternions, and adds rectangles, colours
 * and a few helpers in plain value types.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cstdint>

namespace brisolet {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

// The real part, w, comes first.
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// A turn about the view axis; positive is anticlockwise.
inline Quat RotationZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1));
}

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.0f; }
    // Holds for a rectangle without width or height and for an inverted one.
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    // All four edges count as inside, whereas rectangles that merely touch don't overlap.
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    bool Overlaps(const Rect& o) const {
        return Min.x < o.Max.x && o.Min.x < Max.x && Min.y < o.Max.y && o.Min.y < Max.y;
    }
    // Rectangles that lie apart give an inverted result: 0 to 1 and 2 to 3 make Min 2 and Max 1,
    // which `IsEmpty` reports.
    Rect Intersection(const Rect& o) const { return {glm::max(Min, o.Min), glm::min(Max, o.Max)}; }
    // An empty rectangle still counts: a default one stretches the result to the origin.
    Rect Union(const Rect& o) const { return {glm::min(Min, o.Min), glm::max(Max, o.Max)}; }
    bool operator==(const Rect&) const = default;
};

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using Color = glm::vec4;

inline constexpr Color kWhite{1, 1, 1, 1};

/// The colour written 0xRRGGBB.
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
    // 0xFF8000 gives 1, about 0.502, and 0.
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

}  // namespace brisolet
