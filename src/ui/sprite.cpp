/*
 * Draws a picture from a page into a widget's area. The frame is either looked up by name when
 * first needed and then kept, or handed over through SetFrame; choosing one way drops what the
 * other had set. Layout settings are parsed straight into mFill, and BuildMesh adds the frame,
 * area and tint to it before filling the mesh. A new picture or type marks the area stale, while a
 * new fill amount marks only the mesh.
 */
#include "ui/sprite.h"

#include "engine/assets/assets.h"

namespace brisolet::ui {
namespace {

template <class Enum, size_t Count>
bool ParseName(std::string_view text, Enum& value, const std::string_view (&names)[Count]) {
    // The position in the list becomes the enum's value, so the names must stand in the order of
    // the enum, which must count from 0. "tiled" is at 2 among the sprite types but also at 2
    // among the cell types. An unknown name leaves the value as it was.
    const auto found = std::ranges::find(names, text);
    if (found == std::end(names)) return false;
    value = static_cast<Enum>(found - names);
    return true;
}

bool ParseSetting(std::string_view text, ESpriteType& value) {
    return ParseName(text, value,
                     {"simple", "sliced", "tiled", "filled", "advanced", "quarter", "y-sym", "x-sym", "sliced-quarter",
                      "sliced-y-sym", "sliced-x-sym"});
}

bool ParseSetting(std::string_view text, EFlip& value) {
    return ParseName(text, value, {"none", "x", "y", "both"});
}

bool ParseSetting(std::string_view text, ECellType& value) {
    return ParseName(text, value, {"invisible", "sliced", "tiled"});
}

bool ParseSetting(std::string_view text, EFillDirection& value) {
    return ParseName(text, value, {"horizontal", "vertical", "radial"});
}

// For the enums above, their own overloads win over this template, so it gets only the remaining
// settings.
bool ParseSetting(std::string_view text, auto& value) {
    return ParseValue(text, value);
}

/// The picture's area on its page, less its border.
Rect InnerUv(const SpriteFrame& frame) {
    // The lower limit of 1 avoids dividing by a size of 0. If 100 pixels span 0.5 of the page,
    // each is 0.005, and a border of 10 moves that edge inwards by 0.05.
    const Vec2 perPixel = frame.Uv.Size() / glm::max(frame.Size, Vec2(1));
    return {frame.Uv.Min + perPixel * Vec2(frame.Border.x, frame.Border.y),
            frame.Uv.Max - perPixel * Vec2(frame.Border.z, frame.Border.w)};
}

}  // namespace

void Sprite::Describe(Schema& schema) {
    Widget::Describe(schema);
    schema.Field("sprite", &Sprite::mName, EReference::Sprite);
    schema.Field("fit", &Sprite::mFits);
    schema.Copied(&Sprite::mFrame);
    schema.Copied(&Sprite::mFill);

    // These settings have an empty Copy because mFill is already copied whole above.
    const auto setting = [&schema](std::string name, auto member) {
        schema.Add({.Name = std::move(name),
                    .Parse =
                        [member](Component& c, std::string_view text) {
                            return ParseSetting(text, static_cast<Sprite&>(c).mFill.*member);
                        },
                    .Copy = [](const Component&, Component&, const CloneMap&) {}});
    };
    setting("fill", &SpriteFill::Type);
    setting("flip", &SpriteFill::Flip);
    setting("pixel-size", &SpriteFill::PixelSize);
    setting("gradient", &SpriteFill::HasGradient);
    setting("gradient-top", &SpriteFill::GradientTop);
    setting("gradient-bottom", &SpriteFill::GradientBottom);
    setting("center-cell", &SpriteFill::CenterCell);
    setting("left-cell", &SpriteFill::LeftCell);
    setting("right-cell", &SpriteFill::RightCell);
    setting("bottom-cell", &SpriteFill::BottomCell);
    setting("top-cell", &SpriteFill::TopCell);
    setting("direction", &SpriteFill::Direction);
    setting("amount", &SpriteFill::Amount);
    setting("inverted", &SpriteFill::Inverted);
}
REGISTER_COMPONENT(Sprite);

std::string_view Sprite::SpriteName() const {
    return mName ? std::string_view(*mName) : std::string_view();
}

void Sprite::SetSprite(std::string_view name) {
    // The same name gets past this while it has no frame, so a picture that wasn't found is looked
    // up afresh.
    if (mName == name && mFrame) return;
    mName = name;
    mFrame.reset();
    MarkAreaStale();
}

void Sprite::SetFrame(SpriteFrame frame) {
    mName.reset();
    mFrame = std::move(frame);
    MarkAreaStale();
}

bool Sprite::IsPictureMissing() const {
    return !SpriteName().empty() && !Frame();
}

void Sprite::SetType(ESpriteType type) {
    if (std::exchange(mFill.Type, type) != type) MarkAreaStale();
}

void Sprite::SetFillAmount(float amount) {
    amount = Clamp01(amount);
    if (std::exchange(mFill.Amount, amount) != amount) MarkMeshStale();
}

bool Sprite::ShowShare(float share) {
    // False tells the caller that this type can't show a share and that nothing was changed.
    if (mFill.Type != ESpriteType::Filled) return false;
    SetFillAmount(share);
    return true;
}

const SpriteFrame* Sprite::Frame() const {
    if (!mFrame && !SpriteName().empty()) {
        // A failed lookup isn't remembered, so later calls try again. The returned pointer refers
        // to mFrame and must not be kept across SetSprite or SetFrame.
        if (const SpriteFrame* found = Assets::FindSprite(*mName)) mFrame = *found;
    }
    return mFrame ? &*mFrame : nullptr;
}

Vec2 Sprite::PictureSize() const {
    const SpriteFrame* frame = Frame();
    return frame ? frame->Size * mFill.PixelSize * mFill.Repeats() : Vec2(0);
}

Vec2 Sprite::NaturalSize() const {
    return PictureSize();
}

Rect Sprite::DrawingArea() const {
    const Rect box = Area();
    const Vec2 picture = PictureSize();
    if (!mFits || picture.x <= 0 || picture.y <= 0) return box;
    // The tighter side decides the scale. A 50 by 50 picture in a 200 by 100 box has room for 4
    // and 2, so it becomes 100 by 100, and the pivot's fraction shares out the 100 left over in
    // width.
    const Vec2 room = box.Size() / picture;
    const Vec2 size = picture * std::min(room.x, room.y);
    const Vec2 corner = box.Min + (box.Size() - size) * FractionOf(Pivot());
    return {corner, corner + size};
}

void Sprite::BuildMesh(Mesh& mesh) {
    const SpriteFrame* found = Frame();
    // A name without a frame draws nothing. With neither, a frame of the widget's own size stands
    // in, so the area is still filled.
    if (!found && mName) return;
    const SpriteFrame frame = found ? *found : SpriteFrame{.Size = Size()};
    mFill.Area = DrawingArea();
    mFill.OuterUv = frame.Uv;
    mFill.InnerUv = InnerUv(frame);
    mFill.PictureSize = frame.Size;
    mFill.Border = frame.Border;
    mFill.Tint = GetColor();
    mesh.Use(frame.Page);
    mFill.Fill(mesh);
}

}  // namespace brisolet::ui
