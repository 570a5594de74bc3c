/*
 * Moves its object with a chosen side of the window or of the parent's widget, adding only the
 * change in that side since last time, so moves made by other code are kept.
 */
#include "ui/layout/anchor.h"

#include "engine/draw/screen.h"

namespace brisolet::ui {

void Anchor::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("side", &Anchor::mSide);
    schema.Choice("of", &Anchor::mOfParent, {{"window", false}, {"parent", true}});
    schema.Copied(&Anchor::mShift);
}
REGISTER_COMPONENT(Anchor);

Rect Anchor::Box() {
    if (!mOfParent) return Rect::Around(Vec2(0), Screen::VisibleSize());
    Object* parent = GetObject().Parent();
    // Looked up again when the object has a new parent or no widget is held.
    if (!mParentWidget || &mParentWidget->GetObject() != parent)
        mParentWidget = parent ? parent->Get<Widget>() : nullptr;
    return mParentWidget ? mParentWidget->Area() : Rect{};
}

void Anchor::Follow() {
    const Rect box = Box();
    const Vec2 shift = glm::mix(box.Min, box.Max, FractionOf(mSide));
    if (shift == mShift) return;
    GetObject().SetLocalPosition(GetObject().LocalPosition() + Vec3(shift - mShift, 0));
    mShift = shift;
}

}  // namespace brisolet::ui
