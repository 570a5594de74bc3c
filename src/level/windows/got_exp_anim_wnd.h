#pragma once

#include <memory>

#include "shell/window/window.h"

namespace brisolet {

class Sound;

/// Bursts of icons that scatter round one point of the UI's world and then fly to another.
class GotExpAnimWnd final : public BaseWindow {
public:
    void SetAnimExpPosition(Vec3 begin, Vec3 end, int count) { Burst(*mSpriteExpControl, begin, end, count); }
    void SetAnimGoldPosition(Vec3 begin, Vec3 end, int count) { Burst(*mSpriteGoldControl, begin, end, count); }
    void ClossAllAnim() {}

private:
    void OnCreate() override;
    void Burst(Object& original, Vec3 begin, Vec3 end, int count) const;

    Handle<Object> mAnimExpParent;
    Handle<Object> mSpriteExpControl;
    Handle<Object> mAnimGoldParent;
    Handle<Object> mSpriteGoldControl;
    std::shared_ptr<const Sound> auidoClipMoney;
};

}  // namespace brisolet
