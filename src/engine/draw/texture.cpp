/*
 * Brings a picture to the renderer, either whole from a kept canvas or step by step through a
 * `TextureLoad`, and later sends again only the area painted since the last upload.
 */
#include "engine/draw/texture.h"

namespace brisolet {

Texture::~Texture() {
    // A load that was begun destroys its own texture.
    if (mId != 0 && Port<Renderer>::IsProvided()) Port<Renderer>::Get().DestroyTexture(mId);
}

Image& Texture::Paint(const Rect& area) {
    // Several paints before an upload grow one rectangle that covers them all.
    mChanged = mChanged ? mChanged->Union(area) : area;
    return mCanvas;
}

TextureId Texture::Upload() const {
    auto& renderer = Port<Renderer>::Get();
    if (!mUploaded && mOpen) {
        while (!Prepare()) {
        }
    } else if (!mUploaded) {
        mUploaded = true;
        mId = renderer.CreateTexture(mCanvas);
    } else if (mChanged && mId != 0) {
        renderer.UpdateTexture(mId, mCanvas, *mChanged);
    }
    mChanged.reset();
    return mId;
}

bool Texture::Prepare() const {
    if (mUploaded) return true;
    if (!mOpen) {
        // Without `mOpen` there are no steps, so the whole canvas goes up at once.
        Upload();
        return true;
    }
    if (!mLoad) mLoad = mOpen();
    if (!mLoad->Step(Port<Renderer>::Get())) return false;
    mId = mLoad->Take();
    mLoad.reset();
    mUploaded = true;
    return true;
}

}  // namespace brisolet
