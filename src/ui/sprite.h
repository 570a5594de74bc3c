#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/sprite_fill.h"
#include "ui/widget.h"

namespace brisolet::ui {

/// A picture from an atlas, or any other texture. One that never had a picture is a box of plain colour.
///
/// Until told otherwise it is sliced if the picture has a border, and has the picture's size
/// (with a mirrored fill, that of the whole).
class Sprite final : public Widget {
public:
    static void Describe(Schema& schema);

    std::string_view SpriteName() const;
    /// A size that was set stays; `UseNaturalSize` takes the picture's. An empty name shows nothing.
    void SetSprite(std::string_view name);
    /// A picture that isn't in an atlas.
    void SetFrame(SpriteFrame frame);
    /// It names a picture that can't be found, and so shows nothing.
    bool IsPictureMissing() const;

    void SetType(ESpriteType type);

    /// How much a `Filled` picture shows, from 0 to 1.
    float FillAmount() const { return mFill.Amount; }
    void SetFillAmount(float amount);
    bool ShowShare(float share) override;

private:
    Vec2 NaturalSize() const override;
    void BuildMesh(Mesh& mesh) override;

    /// Null while there is no picture.
    const SpriteFrame* Frame() const;
    /// The picture's own size in widget units, mirrored parts included.
    Vec2 PictureSize() const;
    Rect DrawingArea() const;

    SpriteFill mFill;
    std::optional<std::string> mName;
    mutable std::optional<SpriteFrame> mFrame;
    /// As large as fits the box without changing shape: for icons that code swaps.
    bool mFits = false;
};

}  // namespace brisolet::ui
