#pragma once

#include <optional>
#include <string_view>

#include "engine/draw/drawable.h"

namespace brisolet::ui {

/// One of the nine points of a box.
enum class ESide { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Without this the overloads in this namespace would hide the engine's.
using brisolet::ParseValue;

/// Where the side lies in a box that goes from (0, 0) bottom left to (1, 1) top right.
Vec2 FractionOf(ESide side);
/// Reads "top-left", "top", ... "center", ... "bottom-right".
bool ParseValue(std::string_view text, ESide& value);

enum class EAxis { Horizontal, Vertical };

/// Of the axis in a vector.
inline int IndexOf(EAxis axis) {
    return static_cast<int>(axis);
}
/// Reads "horizontal" or "vertical".
bool ParseValue(std::string_view text, EAxis& value);

/// A box in the UI, measured in design pixels. By itself it draws nothing; labels and pictures derive from it.
class Widget : public Drawable {
public:
    enum class EStretch {
        None,
        Parent,  ///< the area of the nearest widget above
        Screen,  ///< all that the window shows, centred on this object
        Cover,   ///< the same, but keeping its own shape and so reaching past two of the edges
    };

    static void Describe(Schema& schema);

    /// Takes the touches on its area, so that nothing behind it gets them.
    bool Blocks = false;

    /// The box in the object's local space. It never has a negative size.
    virtual Rect Area() const;
    Vec2 Size() const { return Area().Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    /// Forgets the size that was set, so that the widget follows its content from now on.
    void UseNaturalSize();

    /// The point of the box that lies on the object.
    ESide Pivot() const { return mPivot; }
    EStretch Stretch() const { return mStretch; }

    /// The object's opacity, which fades the widgets under it too.
    float Alpha() const { return GetObject().Opacity(); }
    void SetAlpha(float alpha) { GetObject().SetOpacity(alpha); }
    int Depth() const { return GetObject().Depth(); }
    void SetDepth(int depth) { GetObject().SetDepth(depth); }

    /// Shows or hides the widget's object.
    void SetActive(bool active) { GetObject().SetActive(active); }

    /// Shows that share of the widget, from 0 to 1, as a bar's foreground. False if it has no such fill.
    virtual bool ShowShare(float) { return false; }
    /// Cuts the area down to that share of its width and height, from the bottom left: a foreground without a fill.
    void Shorten(Vec2 share);
    /// The area as it would be without `Shorten`.
    Rect FullArea() const;

    /// Changes whenever any widget's area or any row's place may have, so that what measures them can idle.
    static uint32_t LayoutVersion() { return mLayoutVersion; }
    static void NoteLayoutChange() { ++mLayoutVersion; }

    /// Has this widget rebuilt, and those that stretch to it. A subclass calls it when its natural size changes.
    void MarkAreaStale();

protected:
    /// The size of the content, which holds for a width or height that was never set.
    virtual Vec2 NaturalSize() const { return Vec2(0); }
    /// The width and height that were set or come from stretching, without asking for the natural size.
    std::optional<float> FixedWidth() const;
    std::optional<float> FixedHeight() const;

private:
    void BuildMesh(Mesh&) override {}
    /// What `MarkAreaStale` tells a subclass that keeps more than its mesh.
    virtual void OnAreaChanged() {}
    Vec2 OwnSize() const;
    std::optional<Rect> StretchedArea() const;

    static inline uint32_t mLayoutVersion = 1;

    Vec2 mShare{1};
    std::optional<float> mWidth;
    std::optional<float> mHeight;
    ESide mPivot = ESide::Center;
    EStretch mStretch = EStretch::None;
    /// Kept free when stretching: left, bottom, right, top.
    Vec4 mMargin{0};
};

}  // namespace brisolet::ui
