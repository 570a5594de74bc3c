#pragma once

#include "engine/draw/camera.h"

namespace brisolet {

/// Turns its object the way a camera looks.
class FaceCamera final : public Component {
public:
    static void Describe(Schema& schema);

    /// Stays upright, whatever the camera's tilt.
    bool UpAxis = false;
    /// The main camera unless set.
    Handle<class Camera> Camera;

private:
    void OnCreate() override { OnLateFrame(); }
    void OnLateFrame() override;
};

/// Follows one object smoothly and looks at another.
class ChaseCamera final : public Component {
public:
    static void Describe(Schema& schema);

    Handle<Object> LookAt;
    Handle<Object> MoveTo;
    /// The camera's roll follows this one's up direction.
    Handle<Object> RollTo;
    float ChaseTime = 0.5f;

    /// Jumps to where it is heading.
    void reset();

private:
    void OnLateFrame() override;
    void Look(Vec3 up);

    Vec3 mVelocity{0};
    Vec3 mRollVelocity{0};
};

}  // namespace brisolet
