#pragma once

#include <string>
#include <vector>

#include "engine/draw/drawable.h"

namespace brisolet {

/// A road, a river or a railway: a picture repeated along a smooth curve.
///
/// `through` lists the curve's points as "x y x y ...". The first and the last only steer it, so trails that have
/// three points in common join without a kink. The picture's width runs along the curve, and `width` is across it.
class Trail final : public Drawable {
public:
    static void Describe(Schema& schema);

private:
    void BuildMesh(Mesh& mesh) override;

    std::string mSpriteName;
    std::vector<Vec2> mPoints;
    float mWidth = 1;
};

}  // namespace brisolet
