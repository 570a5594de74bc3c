/*
 * Draws one picture, or a grid of copies, as quads. A frame set directly wins over the sprite name
 * until `SetSprite` drops it; with neither, a default frame is drawn in the plain colour.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/assets/assets.h"

namespace brisolet {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Schema& schema) {
    Drawable::Describe(schema);
    schema.Field("sprite", &SpriteRenderer::mSpriteName, EReference::Sprite);
    schema.Field("size", &SpriteRenderer::mSize);
    schema.Field("repeat", &SpriteRenderer::mRepeat);
    schema.Field("flipX", &SpriteRenderer::mFlipX);
    schema.Copied(&SpriteRenderer::mFrame);
}

void SpriteRenderer::SetSprite(std::string_view name) {
    mSpriteName = name;
    mFrame.reset();
    MarkMeshStale();
}

void SpriteRenderer::SetFrame(SpriteFrame frame) {
    mFrame = std::move(frame);
    MarkMeshStale();
}

void SpriteRenderer::BuildMesh(Mesh& mesh) {
    static const SpriteFrame plain;
    const SpriteFrame* frame = mFrame ? &*mFrame : mSpriteName.empty() ? &plain : Assets::FindSprite(mSpriteName);
    if (!frame) return;

    // A negative width swaps left and right in the corners while the uv stays put, which mirrors
    // the picture.
    const Vec2 size = mSize.value_or(frame->Size / kPixelsPerSceneUnit) * Vec2(mFlipX ? -1 : 1, 1);
    // The pivot belongs to the middle of the grid. With size 2, pivot 0.5 and 3 copies, the first
    // starts at -2 * (0.5 + 1) = -3 and the last ends at 3.
    const Vec2 first = -size * (frame->Pivot + (mRepeat - 1.0f) / 2.0f);
    mesh.Use(frame->Page);
    for (int row = 0; row < static_cast<int>(mRepeat.y); ++row) {
        for (int column = 0; column < static_cast<int>(mRepeat.x); ++column) {
            const Vec2 cell(column, row);
            mesh.AddQuad({first + size * cell, first + size * (cell + 1.0f)}, frame->Uv, GetColor());
        }
    }
}

}  // namespace brisolet
