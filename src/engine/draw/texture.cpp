#include "engine/draw/texture.h"

namespace brisolet {

Texture::~Texture() {
    if (mId != 0 && Port<Renderer>::IsProvided()) Port<Renderer>::Get().DestroyTexture(mId);
}

Image& Texture::Paint(const Rect& area) {
    mChanged = mChanged ? mChanged->Union(area) : area;
    return mCanvas;
}

TextureId Texture::Upload() const {
    auto& renderer = Port<Renderer>::Get();
    if (!mUploaded) {
        mUploaded = true;
        mId = mLoad ? mLoad(renderer) : renderer.CreateTexture(mCanvas);
    } else if (mChanged && mId != 0) {
        renderer.UpdateTexture(mId, mCanvas, *mChanged);
    }
    mChanged.reset();
    return mId;
}

}  // namespace brisolet
