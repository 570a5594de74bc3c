#include "ui/layout/anchor.h"

#include "engine/draw/screen.h"

namespace brisolet::ui {

void Anchor::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("side", &Anchor::mSide);
    schema.Copied(&Anchor::mShift);
}
REGISTER_COMPONENT(Anchor);

void Anchor::FollowWindow() {
    const Vec2 shift = (FractionOf(mSide) - 0.5f) * Screen::VisibleSize();
    if (shift == mShift) return;
    GetObject().SetLocalPosition(GetObject().LocalPosition() + Vec3(shift - mShift, 0));
    mShift = shift;
}

}  // namespace brisolet::ui
