#pragma once

#include "engine/core/math.h"

namespace brisolet {

/// The window's pixels. Screen points count from the bottom left.
class Screen {
public:
    /// Always shown whole; a window of another shape shows more around it.
    static constexpr Vec2 kDesignSize{1334, 750};

    static Vec2 Size() { return mSize; }
    static Rect Bounds() { return {Vec2(0), mSize}; }
    /// Window pixels to a design pixel.
    static float Scale() { return std::min(mSize.x / kDesignSize.x, mSize.y / kDesignSize.y); }
    /// What the window shows, in design pixels.
    static Vec2 VisibleSize() { return mSize / Scale(); }

    static void Resize(Vec2 pixels) { mSize = glm::max(pixels, Vec2(1)); }

private:
    static inline Vec2 mSize = kDesignSize;
};

}  // namespace brisolet
