#pragma once

#include "engine/scene/object.h"

namespace brisolet {

class Animator;

/// A seat's marker. Its first two children each hold the animator of a money effect, the small one first.
class CustomerPosInfo final : public Component {
public:
    Vec3 Position() const { return GetObject().Position(); }

    void PlayMoneySmall();
    void PlayMoneyBig();
    void PlayCombo4();
    void PlayCombo5();

private:
    void OnCreate() override;

    Handle<Animator> mAnimatorSmall;
    Handle<Animator> mAnimatorBig;
};

}  // namespace brisolet
