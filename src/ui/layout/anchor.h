#pragma once

#include "ui/widget.h"

namespace brisolet::ui {

/// Keeps its object on a side of the window. It expects a parent in the middle of the window, and the
/// object's own position counts from that side.
class Anchor final : public Component {
public:
    static void Describe(Schema& schema);

private:
    void OnEnable() override { FollowWindow(); }
    void OnLayout() override { FollowWindow(); }
    void FollowWindow();

    ESide mSide = ESide::Center;
    /// The part of the object's position that comes from here.
    Vec2 mShift{0};
};

}  // namespace brisolet::ui
