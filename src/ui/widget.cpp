/*
 * Works out a widget's box on demand, from its stretching, its set size or its content, and then
 * cuts it to the shown share. A widget that stretches to its parent asks the one above for its
 * area, so a change must travel down the tree. `MarkAreaStale` does that, and the setters call it
 * when a value really changes. The parsers turn layout text into sides, axes and margins.
 */
#include "ui/widget.h"

#include <array>

#include "engine/core/strings.h"
#include "engine/draw/screen.h"

namespace brisolet::ui {
namespace {

// In the order of `ESide`, because a name's index is cast to the enum.
constexpr std::array<std::string_view, 9> kSideNames = {"top-left", "top",         "top-right", "left",        "center",
                                                        "right",    "bottom-left", "bottom",    "bottom-right"};

/// Left, bottom, right and top, from one number, from "across up", or from all four.
bool ParseMargin(std::string_view text, Vec4& margin) {
    if (Words(text).size() == 4) return ParseValue(text, margin);
    // Read into a temporary, so that a failure leaves the margin as it was. "10 20" gives 10 left
    // and right, 20 at the bottom and top.
    Vec2 both{0};
    if (!ParseValue(text, both)) return false;
    margin = {both, both};
    return true;
}

/// Tells the nearest widgets under an object that the box above them changed.
void MarkWidgetsUnder(const Object& object) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Object& child = *object.Child(i);
        if (auto* widget = child.Get<Widget>()) {
            // The walk stops at a widget either way. One that stretches carries the news further
            // down itself; one that does not keeps its box, so nothing below it changes.
            if (widget->Stretch() == Widget::EStretch::Parent) widget->MarkAreaStale();
        } else {
            MarkWidgetsUnder(child);
        }
    }
}

}  // namespace

Vec2 FractionOf(ESide side) {
    // The sides count in rows of three from the top, while y grows upwards. `Left` is 3, which
    // gives (0, 1) / 2 = (0, 0.5).
    const int index = static_cast<int>(side);
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

bool ParseValue(std::string_view text, ESide& value) {
    const auto found = std::ranges::find(kSideNames, text);
    if (found == kSideNames.end()) return false;
    value = static_cast<ESide>(found - kSideNames.begin());
    return true;
}

bool ParseValue(std::string_view text, EAxis& value) {
    // Writes `Horizontal` for an unknown word too, so the result counts only if this returns true.
    value = text == "vertical" ? EAxis::Vertical : EAxis::Horizontal;
    return text == "vertical" || text == "horizontal";
}

void Widget::Describe(Schema& schema) {
    Drawable::Describe(schema);
    schema.Field("width", &Widget::mWidth);
    schema.Field("height", &Widget::mHeight);
    schema.Field("pivot", &Widget::mPivot);
    schema.Field("blocks", &Widget::Blocks);
    schema.Choice("stretch", &Widget::mStretch,
                  {{"none", EStretch::None},
                   {"parent", EStretch::Parent},
                   {"screen", EStretch::Screen},
                   {"cover", EStretch::Cover}});
    // Added by hand because a margin has several spellings; it therefore brings its own copying
    // for clones.
    schema.Add(
        {.Name = "margin",
         .Parse = [](Component& c,
                     std::string_view text) { return ParseMargin(text, static_cast<Widget&>(c).mMargin); },
         .Copy = [](const Component& from, Component& to,
                    const CloneMap&) { static_cast<Widget&>(to).mMargin = static_cast<const Widget&>(from).mMargin; }});
}
REGISTER_COMPONENT(Widget);

Rect Widget::Area() const {
    const Rect full = FullArea();
    // The lower left corner stays put: a 200 by 40 box with a share of (0.5, 1) becomes 100 by 40.
    // Widgets that stretch to this one shrink with it.
    return mShare == Vec2(1) ? full : Rect{full.Min, full.Min + full.Size() * mShare};
}

Rect Widget::FullArea() const {
    // Stretching to a parent falls through to the own size if no widget is above.
    if (const auto stretched = StretchedArea()) return *stretched;
    Vec2 size = OwnSize();
    if (mStretch == EStretch::Cover) {
        const Vec2 screen = Screen::VisibleSize();
        const bool hasShape = size.x > 0 && size.y > 0;
        // The larger ratio fills both axes. A 100 by 50 shape on a 400 by 300 screen has ratios 4
        // and 6, so it becomes 600 by 300. A shape without width or height would divide by zero
        // and takes the screen's size.
        return Rect::Around(Vec2(0), hasShape ? size * std::max(screen.x / size.x, screen.y / size.y) : screen);
    }
    // Puts the pivot on the object's origin. For 100 by 40 and `TopLeft` the corner is (0, -40),
    // and the box ends at (100, 0).
    const Vec2 corner = -size * FractionOf(mPivot);
    return {corner, corner + size};
}

Vec2 Widget::OwnSize() const {
    // The content is measured only if a width or height is missing.
    const Vec2 natural = mWidth && mHeight ? Vec2(0) : NaturalSize();
    return glm::max(Vec2(mWidth.value_or(natural.x), mHeight.value_or(natural.y)), Vec2(0));
}

std::optional<Rect> Widget::StretchedArea() const {
    Rect outer;
    if (mStretch == EStretch::Screen) {
        outer = Rect::Around(Vec2(0), Screen::VisibleSize());
    } else if (mStretch == EStretch::Parent) {
        const Object* parent = GetObject().Parent();
        // The search starts at the parent, so that the widget does not take its own area as the
        // outer one.
        const Widget* above = parent ? parent->GetInParents<Widget>() : nullptr;
        if (!above) return std::nullopt;
        outer = above->Area();
    } else {
        return std::nullopt;
    }
    const Vec2 corner = outer.Min + Vec2(mMargin.x, mMargin.y);
    // Margins that exceed the room give an empty box, not a negative one: 60 on both sides of a
    // width of 100 puts both edges at 60.
    return Rect{corner, glm::max(corner, outer.Max - Vec2(mMargin.z, mMargin.w))};
}

std::optional<float> Widget::FixedWidth() const {
    // Leaves out this widget's `NaturalSize`, so an override of that can ask for the fixed width
    // without calling itself. A widget that covers the screen gets its set width here, not the
    // scaled one.
    if (const auto stretched = StretchedArea()) return stretched->Size().x;
    return mWidth ? std::optional(std::max(*mWidth, 0.0f)) : std::nullopt;
}

std::optional<float> Widget::FixedHeight() const {
    if (const auto stretched = StretchedArea()) return stretched->Size().y;
    return mHeight ? std::optional(std::max(*mHeight, 0.0f)) : std::nullopt;
}

void Widget::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Widget::SetWidth(float width) {
    // A width set for the first time differs from the empty optional and so counts as a change,
    // even if it equals the natural one.
    if (std::exchange(mWidth, width) != width) MarkAreaStale();
}

void Widget::SetHeight(float height) {
    if (std::exchange(mHeight, height) != height) MarkAreaStale();
}

void Widget::UseNaturalSize() {
    mWidth = mHeight = std::nullopt;
    MarkAreaStale();
}

void Widget::Shorten(Vec2 share) {
    if (std::exchange(mShare, share) != share) MarkAreaStale();
}

void Widget::MarkAreaStale() {
    NoteLayoutChange();
    MarkMeshStale();
    // The subclass hears of the change before the widgets below do.
    OnAreaChanged();
    MarkWidgetsUnder(GetObject());
}

}  // namespace brisolet::ui
