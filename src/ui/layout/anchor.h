#pragma once

#include "ui/widget.h"

namespace brisolet::ui {

/// Keeps its object on a side of the window, for which its parent must be in the window's middle, or on a
/// side of its parent's widget. The object's own position counts from that side.
class Anchor final : public Component {
public:
    static void Describe(Schema& schema);

private:
    void OnEnable() override { Follow(); }
    void OnLayout() override { Follow(); }
    void Follow();
    Rect Box();

    ESide mSide = ESide::Center;
    bool mOfParent = false;
    Handle<Widget> mParentWidget;
    /// The part of the object's position that comes from here.
    Vec2 mShift{0};
};

}  // namespace brisolet::ui
