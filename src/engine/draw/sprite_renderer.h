#pragma once

#include "engine/draw/drawable.h"

namespace brisolet {

/// A scene unit in design pixels, under a camera of half-height 5.
inline constexpr float kPixelsPerSceneUnit = 75;

/// A picture in a scene, at its natural size or a given one, with its pivot on the object.
class SpriteRenderer final : public Drawable {
public:
    static void Describe(Schema& schema);

    const std::string& SpriteName() const { return mSpriteName; }
    void SetSprite(std::string_view name);
    /// A frame that isn't in an atlas.
    void SetFrame(SpriteFrame frame);

private:
    void BuildMesh(Mesh& mesh) override;

    std::string mSpriteName;
    std::optional<SpriteFrame> mFrame;
    /// In scene units. With a size and no sprite, a rectangle of plain colour is drawn.
    std::optional<Vec2> mSize;
    /// Copies side by side, across and up, round the pivot.
    Vec2 mRepeat{1};
    bool mFlipX = false;
};

}  // namespace brisolet
