#pragma once

#include "engine/core/math.h"

namespace brisolet {

/// Where a space's axes and origin lie in another space.
struct Transform {
    Vec3 X{1, 0, 0};
    Vec3 Y{0, 1, 0};
    Vec3 Z{0, 0, 1};
    Vec3 Origin{0};

    Vec3 Vector(Vec3 v) const { return X * v.x + Y * v.y + Z * v.z; }
    Vec3 Point(Vec3 p) const { return Origin + Vector(p); }
};

}  // namespace brisolet
