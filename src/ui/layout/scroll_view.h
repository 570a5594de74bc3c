#pragma once

#include "ui/layout/panel.h"
#include "ui/touch.h"
#include "ui/widget.h"

namespace brisolet::ui {

/// A panel whose contents are dragged past its window. It scrolls by moving its own object, while the window
/// stays where the object first stood. It moves in its late update, before that of a component above it.
class ScrollView final : public Panel, public TouchListener {
public:
    static void Describe(Schema& schema);

    ScrollView() { Clips = true; }

    EAxis Direction() const { return mDirection; }
    Rect Window() const override;
    /// Being dragged, gliding or springing.
    bool IsMoving() const { return mMotion != EMotion::AtStart && mMotion != EMotion::Resting; }

    /// Jumps to the start of the contents, and stays there while they change, until it is scrolled.
    void ResetPosition();
    /// Springs to a local position of its object, or as near as the contents allow. A stronger spring is quicker.
    void SpringTo(Vec2 localPosition, float strength = 8);
    /// Springs until an object under it is in the middle of the window, or as near as the contents allow.
    void CenterOn(const Object& content, float strength = 6);

    std::optional<Rect> TouchArea() const override { return Window(); }
    bool HearsChildren() const override { return true; }

private:
    enum class EMotion { AtStart, Resting, Held, Gliding, Springing };

    /// The offsets at which the contents cover the window; a single one when they are too short for that.
    struct Range {
        float Least = 0;
        float Most = 0;
        float Start = 0;

        float Clamp(float offset) const { return std::clamp(offset, Least, Most); }
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void OnLayout() override;
    void OnTouchDown(const TouchEvent& touch) override;
    bool OnTouchDrag(const TouchEvent& touch) override;
    bool OnWheel(Vec2 notches) override;

    void Measure();
    void FollowFinger(float seconds);
    void LetGo();
    void Glide(float seconds);
    void Spring(float seconds);
    void SpringToOffset(float offset, float strength);
    float OffsetCentering(const Object& content) const;

    /// How far the contents have moved along the direction, in local units.
    float Offset() const;
    float OffsetAt(Vec2 localPosition) const;
    void SetOffset(float offset);

    EAxis mDirection = EAxis::Vertical;
    ESide mStart = ESide::TopLeft;
    float mPadding = 0;
    /// How far past its end the contents can be pulled.
    float mOverscroll = 140;
    Handle<Widget> mContent;
    std::optional<Vec2> mHome;

    EMotion mMotion = EMotion::AtStart;
    Range mRange;
    std::optional<std::pair<uint32_t, uint32_t>> mMeasuredFor;
    int mFinger = -1;
    float mDragged = 0;  ///< since the last frame
    float mSpeed = 0;
    float mGoal = 0;
    float mStrength = 0;
};

/// Has the scroll view above it come to rest with one of this object's children in the middle.
class CenterOnChild final : public Component {
public:
    void CenterOn(const Object& content) const;
};

}  // namespace brisolet::ui
