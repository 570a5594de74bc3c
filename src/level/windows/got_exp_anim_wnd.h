#pragma once

#include "shell/window/window.h"

namespace brisolet {

/// Bursts of icons that scatter round one point of the UI's world and then fly to another.
class GotExpAnimWnd final : public BaseWindow {
public:
    void SetAnimExpPosition(Vec3 begin, Vec3 end, int count) { Burst(*mSpriteExpControl, begin, end, count); }
    void SetAnimGoldPosition(Vec3 begin, Vec3 end, int count) { Burst(*mSpriteGoldControl, begin, end, count); }
    void ClossAllAnim() {}

private:
    void OnCreate() override;
    static void Burst(Object& original, Vec3 begin, Vec3 end, int count);

    Handle<Object> mSpriteExpControl;
    Handle<Object> mSpriteGoldControl;
};

}  // namespace brisolet
