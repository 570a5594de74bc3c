#pragma once

#include "engine/draw/drawable.h"

namespace brisolet::ui {

/// Orders, fades and clips everything under it as a whole.
class Panel : public DrawGroup {
public:
    static void Describe(Schema& schema);

    bool Clips = false;

    /// A panel of greater depth covers all of this one. One that has none of its own has that of the panel above.
    int Depth() const;
    void SetDepth(int depth) { GroupDepth = depth; }
    float Alpha() const { return GetObject().Opacity(); }
    void SetAlpha(float alpha) { GetObject().SetOpacity(alpha); }

    /// Of the clipping window. A width or height that was never set is the screen's.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The clipping window in local space, whether or not the panel clips.
    virtual Rect Window() const { return Rect::Around(Vec2(0), Size()); }
    std::optional<Rect> ClipArea() const final { return Clips ? std::optional(Window()) : std::nullopt; }

private:
    std::optional<float> mWidth;
    std::optional<float> mHeight;
};

}  // namespace brisolet::ui
