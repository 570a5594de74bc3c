#include "drive/overlaps.h"

#include <array>
#include <optional>

#include <fmt/format.h>

#include "drive/target.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/screen.h"
#include "engine/scene/scene.h"
#include "ui/controls/button.h"
#include "ui/controls/slider.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/layout/scroll_view.h"
#include "ui/sprite.h"
#include "ui/touch.h"

namespace brisolet::drive {
namespace {

/// In design pixels: a glyph's picture has a margin, and two outlines that touch don't overlap.
constexpr float kOverlapTolerance = 3;
/// Fainter than this, a text or a picture is on its way in or out.
constexpr float kLeastOpacity = 0.5f;
/// A dim fainter than this leaves what is under it to be read.
constexpr float kLeastDim = 0.3f;
/// The tutorials dim the screen to point into it: what lies under their dim is still meant to be read, so their tips
/// and buttons must keep off it. What each puts on the thing that it points at, a copy of a control or a ring, stands
/// there on purpose.
constexpr std::array<std::string_view, 2> kPointingOverlays{"GuideWnd", "LevelGuideWnd"};
constexpr std::array<std::string_view, 2> kOnTarget{"Control", "Arrow/ButtonCenter"};

constexpr std::string_view kHudLayer = "HUD";

enum class EKind { Text, Control, Picture };

/// A convex outline on the screen, its corners in turn: a quad as it is drawn, turned with its object, and cut to
/// what the clips leave.
using Shape = std::vector<Vec2>;

struct Part {
    EKind Kind;
    const Object* Source;
    /// What it draws: of a text each glyph, outline included; of a control its touch area; of a picture its area.
    std::vector<Shape> Shapes;
    std::string Text;
    /// On the screen, round all of its shapes.
    Rect Box;
    /// The window or HUD object at the top of the UI that it belongs to.
    const Object* Window = nullptr;
    /// The scroll view that moves it, if any.
    const Object* Scroll = nullptr;
    bool IsLiftedCopy = false;
    /// The dims drawn over it, which cover it.
    std::vector<const Object*> DimmedBy;
};

float Tolerance() {
    return kOverlapTolerance * Screen::Scale();
}

bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 shared = a.Intersection(b).Size();
    return shared.x > Tolerance() && shared.y > Tolerance();
}

/// The corners of an area of the object's own space, where they are drawn.
Shape ShapeOf(const Object& object, const Rect& localArea) {
    const Camera* camera = Camera::Of(object.Layer());
    if (!camera) return {};
    const auto [min, max] = localArea;
    Shape shape;
    for (const Vec2 corner : {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}) {
        shape.push_back(camera->WorldToScreen(object.LocalToWorld({corner, 0})));
    }
    return shape;
}

/// What of the shape lies inside the box, one side of the box at a time.
Shape Clipped(Shape shape, const Rect& box) {
    for (int axis = 0; axis < 2; ++axis) {
        for (const float sign : {1.0f, -1.0f}) {
            const float edge = sign > 0 ? box.Min[axis] : box.Max[axis];
            const auto inside = [&](Vec2 point) { return sign * (point[axis] - edge) >= 0; };
            Shape kept;
            for (size_t i = 0; i < shape.size(); ++i) {
                const Vec2 from = shape[i];
                const Vec2 to = shape[(i + 1) % shape.size()];
                if (inside(from)) kept.push_back(from);
                if (inside(from) != inside(to)) {
                    const float t = (edge - from[axis]) / (to[axis] - from[axis]);
                    kept.push_back(from + (to - from) * t);
                }
            }
            shape = std::move(kept);
        }
    }
    return shape;
}

Rect BoundsOf(const Shape& shape) {
    Rect bounds{shape.front(), shape.front()};
    for (const Vec2 point : shape) bounds = bounds.Union({point, point});
    return bounds;
}

bool HasArea(const Shape& shape) {
    return shape.size() >= 3 && !BoundsOf(shape).IsEmpty();
}

/// Two convex shapes overlap unless some side of either has them apart, or sharing no more than the tolerance across
/// it. For upright boxes this is the overlap of boxes.
bool Overlap(const Shape& a, const Shape& b) {
    for (const Shape* sides : {&a, &b}) {
        for (size_t i = 0; i < sides->size(); ++i) {
            const Vec2 side = (*sides)[(i + 1) % sides->size()] - (*sides)[i];
            if (glm::length(side) < 1e-4f) continue;
            const Vec2 axis = glm::normalize(Vec2(-side.y, side.x));
            const auto extent = [&](const Shape& shape) {
                Vec2 range{glm::dot(shape.front(), axis)};
                for (const Vec2 point : shape)
                    range = {std::min(range.x, glm::dot(point, axis)), std::max(range.y, glm::dot(point, axis))};
                return range;
            };
            const Vec2 ra = extent(a);
            const Vec2 rb = extent(b);
            if (std::min(ra.y, rb.y) - std::max(ra.x, rb.x) <= Tolerance()) return false;
        }
    }
    return true;
}

float OpacityOf(const Object& object) {
    float opacity = 1;
    for (const Object* at = &object; at; at = at->Parent()) opacity *= at->Opacity();
    const auto* widget = object.Get<ui::Widget>();
    return widget ? opacity * widget->GetColor().a : opacity;
}

bool IsScreenSized(const Rect& box) {
    const Vec2 size = box.Size();
    return size.x >= Screen::Size().x - Tolerance() || size.y >= Screen::Size().y - Tolerance();
}

bool IsAncestry(const Object& a, const Object& b) {
    return &a == &b || a.IsUnder(b) || b.IsUnder(a);
}

/// The window that holds the object, or the HUD's object, or for the scene its top object.
const Object* WindowOf(const Object& object) {
    const Object* window = &object;
    while (window->Parent() && window->Parent() != WindowLayer() && window->Parent()->Name() != kHudLayer) {
        window = window->Parent();
    }
    return window;
}

bool IsPointingOverlay(const Object* window) {
    return window && std::ranges::find(kPointingOverlays, window->Name()) != kPointingOverlays.end();
}

/// A level tutorial's tip that waits for its own button is a message read before anything else, as a window over
/// another: what it covers is covered on purpose. A step that points at something is read together with it.
bool IsMessageTip(const Object* window) {
    if (!window || window->Name() != "LevelGuideWnd") return false;
    const Object* button = window->Find("ButtonClose");
    return button && IsShown(button);
}

/// An overlay that is read together with what lies under it.
bool JoinsTheWindowBelow(const Object* window) {
    return IsPointingOverlay(window) && !IsMessageTip(window);
}

bool IsUnderLiftedCopy(const Object& object, const Object* window) {
    if (!IsPointingOverlay(window)) return false;
    return std::ranges::any_of(kOnTarget, [&](std::string_view path) {
        const Object* onTarget = window->Find(path);
        return onTarget && (&object == onTarget || object.IsUnder(*onTarget));
    });
}

/// A part of what it draws, or none where the clips leave nothing of it.
std::optional<Part> PartOf(EKind kind, const Object& object, std::vector<Shape> shapes, std::string text = {}) {
    std::erase_if(shapes, [](const Shape& shape) { return !HasArea(shape); });
    if (shapes.empty()) return std::nullopt;
    Part part{kind, &object, std::move(shapes), std::move(text)};
    part.Box = BoundsOf(part.Shapes.front());
    for (const Shape& shape : part.Shapes) part.Box = part.Box.Union(BoundsOf(shape));
    return part;
}

std::vector<Shape> GlyphsOf(ui::Label& label, const Rect& visible) {
    const Mesh& mesh = label.CurrentMesh();
    std::vector<Shape> glyphs;
    for (size_t corner = 0; corner + 3 < mesh.Positions.size(); corner += 4) {
        Rect quad{mesh.Positions[corner], mesh.Positions[corner]};
        for (size_t i = 1; i < 4; ++i) quad = quad.Union({mesh.Positions[corner + i], mesh.Positions[corner + i]});
        glyphs.push_back(Clipped(ShapeOf(label.GetObject(), quad), visible));
    }
    return glyphs;
}

std::optional<Part> TextOf(const Object& object, const Rect& visible) {
    auto* label = const_cast<ui::Label*>(object.Get<ui::Label>());
    if (!label || !label->IsLive() || label->Text().empty()) return std::nullopt;
    return PartOf(EKind::Text, object, GlyphsOf(*label, visible), label->Text());
}

std::optional<Part> ControlOf(const Object& object, const Rect& visible) {
    const bool isControl = object.Get<ui::Button>() || object.Get<ui::Slider>();
    const auto area = isControl ? ui::TouchRouter::TouchAreaOf(object) : std::nullopt;
    if (!area) return std::nullopt;
    const Rect box = DrawList::ScreenBounds(object, *area);
    // A control as large as the screen is a backdrop that takes the touches that nothing else does.
    if (IsScreenSized(box) || box.Intersection(visible).IsEmpty()) return std::nullopt;
    // One that draws nothing hides nothing.
    const auto draws = [](Drawable* drawable) {
        return drawable->IsLive() && !drawable->CurrentMesh().Positions.empty();
    };
    if (std::ranges::none_of(object.GetAllInChildren<Drawable>(), draws)) return std::nullopt;
    return PartOf(EKind::Control, object, {Clipped(ShapeOf(object, *area), visible)});
}

std::optional<Part> PictureOf(const Object& object, const Rect& visible) {
    const auto* sprite = object.Get<ui::Sprite>();
    if (!sprite || !sprite->IsLive() || sprite->SpriteName().empty()) return std::nullopt;
    return PartOf(EKind::Picture, object, {Clipped(ShapeOf(object, sprite->Area()), visible)});
}

/// A shown picture over the whole screen, such as a modal window's dim: what it is drawn over is covered.
bool IsDim(const Object& object) {
    const auto* sprite = object.Get<ui::Sprite>();
    if (!sprite || !sprite->IsLive() || OpacityOf(object) < kLeastDim) return false;
    const Rect box = DrawList::ScreenBounds(object, sprite->Area());
    return box.Intersection(Screen::Bounds()) == Screen::Bounds() && !IsPointingOverlay(WindowOf(object));
}

struct Screenful {
    std::vector<Part> Parts;
    std::vector<const Object*> Dims;
};

Screenful Gather() {
    Screenful screen;
    for (const Object* top : Scene::TopObjects()) {
        top->Visit([&](const Object& object) {
            if (!IsShown(&object) || OpacityOf(object) < kLeastOpacity) return;
            if (IsDim(object)) return screen.Dims.push_back(&object);
            const Rect visible = DrawList::VisibleArea(object);
            for (auto part : {TextOf(object, visible), ControlOf(object, visible), PictureOf(object, visible)}) {
                if (part) screen.Parts.push_back(std::move(*part));
            }
        });
    }
    for (Part& part : screen.Parts) {
        part.Window = WindowOf(*part.Source);
        const auto* scroll = part.Source->GetInParents<ui::ScrollView>();
        part.Scroll = scroll ? &scroll->GetObject() : nullptr;
        part.IsLiftedCopy = IsUnderLiftedCopy(*part.Source, part.Window);
        for (const Object* dim : screen.Dims) {
            if (!part.Source->IsUnder(*dim) && DrawList::IsInFront(*dim, *part.Source)) part.DimmedBy.push_back(dim);
        }
    }
    return screen;
}

/// Whether some shape of one overlaps some shape of the other: for texts, glyphs and not the gaps between them.
bool Meet(const Part& a, const Part& b) {
    if (!Overlap(a.Box, b.Box)) return false;
    return std::ranges::any_of(a.Shapes, [&](const Shape& mine) {
        return std::ranges::any_of(b.Shapes, [&](const Shape& theirs) { return Overlap(mine, theirs); });
    });
}

/// Whether one of the two may hide the other where it should not. A window drawn over another hides it on purpose,
/// and so does a dim; the HUD's objects and the tutorials' overlays go with whatever lies under them.
bool AreSeenTogether(const Part& a, const Part& b) {
    if (a.DimmedBy != b.DimmedBy) return false;
    if (a.IsLiftedCopy != b.IsLiftedCopy) return a.Window == b.Window;
    // What scrolls passes under what stays, as a map under its fixed buttons; a tutorial's tip is over both.
    if (a.Scroll != b.Scroll && !JoinsTheWindowBelow(a.Window) && !JoinsTheWindowBelow(b.Window)) return false;
    const auto joins = [](const Part& part) {
        return JoinsTheWindowBelow(part.Window) ||
               (part.Window->Parent() && part.Window->Parent()->Name() == kHudLayer);
    };
    return a.Window == b.Window || joins(a) || joins(b);
}

bool Coincide(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a.Min - b.Min), Vec2(Tolerance()))) &&
           glm::all(glm::lessThanEqual(glm::abs(a.Max - b.Max), Vec2(Tolerance())));
}

/// A badge: the text lies wholly on a picture of its own that is drawn over the control, as a count on a cell.
bool IsOnOwnPlate(const Part& text, const Part& control) {
    for (const Object* at = text.Source->Parent(); at; at = at->Parent()) {
        const auto* plate = at->Get<ui::Sprite>();
        if (!plate || IsAncestry(*at, *control.Source)) continue;
        const Rect box = DrawList::ScreenBounds(*at, plate->Area());
        if (box.Intersection(text.Box) == text.Box && DrawList::IsInFront(*at, *control.Source)) return true;
    }
    return false;
}

/// A text beside its control in one cell that reaches over one corner of it, as a "recommended" badge stands out over
/// the edge of its cell. Across a side, or over more than one corner, it hides the control's face.
bool IsBadgeOnCorner(const Part& text, const Part& control) {
    if (text.Source->Parent() != control.Source->Parent()) return false;
    const Rect& box = control.Box;
    const auto corners = {box.Min, box.Max, Vec2(box.Min.x, box.Max.y), Vec2(box.Max.x, box.Min.y)};
    return std::ranges::count_if(corners, [&](Vec2 corner) { return text.Box.Contains(corner); }) == 1;
}

std::string Quoted(const Part& text) {
    return fmt::format("\"{}\"", text.Text);
}

std::optional<std::string> TextOverText(const Part& a, const Part& b) {
    if (IsAncestry(*a.Source, *b.Source) || !Meet(a, b)) return std::nullopt;
    // The same words in the same place read as one text.
    if (a.Text == b.Text && Coincide(a.Box, b.Box)) return std::nullopt;
    return fmt::format("{} overlaps {} of {}", Quoted(a), Quoted(b), b.Source->Path());
}

std::optional<std::string> TextAndControl(const Part& text, const Part& control) {
    if (IsAncestry(*text.Source, *control.Source) || !Meet(text, control)) return std::nullopt;
    if (DrawList::IsInFront(*control.Source, *text.Source)) {
        return fmt::format("{} is covered by the control {}", Quoted(text), control.Source->Path());
    }
    // Words on a card that is pressed as a whole are its own, and so is a badge on a corner of it.
    if (control.Box.Intersection(text.Box) == text.Box || IsOnOwnPlate(text, control)) return std::nullopt;
    if (IsBadgeOnCorner(text, control)) return std::nullopt;
    return fmt::format("{} lies over the control {}", Quoted(text), control.Source->Path());
}

/// A bubble, a sign or a plate with words of its own is opaque where its words are: a glow or a ray may not be.
bool HasWords(const Object& picture) {
    const auto labels = picture.GetAllInChildren<ui::Label>();
    return std::ranges::any_of(labels,
                               [](const ui::Label* label) { return label->IsLive() && !label->Text().empty(); });
}

bool IsInHud(const Part& part) {
    return part.Window->Parent() && part.Window->Parent()->Name() == kHudLayer;
}

/// Over the play, a text and a mark side by side in one slot, such as a count beside a tick in an order bubble, are
/// read together: where the words run into the mark, neither reads. A text wholly on its picture, or a picture wholly
/// behind its text, lies there on purpose.
bool RunsIntoMark(const Part& text, const Part& picture) {
    if (!IsInHud(text) || text.Source->Parent() != picture.Source->Parent()) return false;
    if (!DrawList::IsInFront(*text.Source, *picture.Source)) return false;
    const Rect shared = text.Box.Intersection(picture.Box);
    return shared != text.Box && shared != picture.Box;
}

std::optional<std::string> TextAndPicture(const Part& text, const Part& picture) {
    if (IsAncestry(*text.Source, *picture.Source) || !Meet(text, picture)) return std::nullopt;
    if (RunsIntoMark(text, picture)) {
        return fmt::format("{} runs into the picture {}", Quoted(text), picture.Source->Path());
    }
    if (!DrawList::IsInFront(*picture.Source, *text.Source) || !HasWords(*picture.Source)) return std::nullopt;
    return fmt::format("{} is covered by the picture {}", Quoted(text), picture.Source->Path());
}

/// Whether the text meets a text or a picture of another row of the grid.
bool MeetsOtherRows(const Part& text, const Object& row, const std::vector<Part>& parts) {
    return std::ranges::any_of(parts, [&](const Part& other) {
        if (other.Kind == EKind::Control || &other == &text) return false;
        const bool inOtherRow = other.Source->IsUnder(*row.Parent()) && !IsAncestry(*other.Source, row);
        return inOtherRow && Meet(text, other);
    });
}

/// A grid gives each of its rows the same room along its line; a text that leaves its row's takes its neighbour's,
/// unless it spills only where the other rows draw nothing.
std::optional<std::string> OutOfItsRow(const Part& text, const std::vector<Part>& parts) {
    for (const Object* row = text.Source->Parent(); row && row->Parent(); row = row->Parent()) {
        const auto* grid = row->Parent()->Get<ui::Grid>();
        if (!grid || !grid->IsLive()) continue;
        // A row alone has no neighbour to take room from.
        if (grid->RowCount() < 2) return std::nullopt;
        const int axis = ui::IndexOf(grid->Direction());
        Vec2 size = Screen::Size() * 4.0f;
        size[axis] = grid->CellSize()[axis];
        const Rect room = DrawList::ScreenBounds(*row, Rect::Around(Vec2(0), size));
        const bool isOut =
            text.Box.Min[axis] < room.Min[axis] - Tolerance() || text.Box.Max[axis] > room.Max[axis] + Tolerance();
        if (size[axis] <= 0 || !isOut || !MeetsOtherRows(text, *row, parts)) return std::nullopt;
        return fmt::format("{} leaves its row of {}", Quoted(text), row->Parent()->Path());
    }
    return std::nullopt;
}

/// A tutorial's bubble over a control of the window below hides what the player is to use next. The control that the
/// tutorial points at lies under its lifted copy, in the same place.
std::optional<std::string> BubbleOverControl(const Part& bubble, const Part& control, const std::vector<Part>& parts) {
    if (!JoinsTheWindowBelow(bubble.Window) || bubble.IsLiftedCopy || control.Window == bubble.Window)
        return std::nullopt;
    if (!HasWords(*bubble.Source) || !DrawList::IsInFront(*bubble.Source, *control.Source)) return std::nullopt;
    if (!Meet(bubble, control)) return std::nullopt;
    const bool isPointedAt = std::ranges::any_of(parts, [&](const Part& copy) {
        return copy.IsLiftedCopy && copy.Window == bubble.Window && Coincide(copy.Box, control.Box);
    });
    if (isPointedAt) return std::nullopt;
    return fmt::format("the tutorial's bubble covers the control {}", control.Source->Path());
}

}  // namespace

std::vector<std::string> FindOverlaps() {
    const Screenful screen = Gather();
    std::vector<std::string> faults;
    const auto add = [&](const Part& part, std::optional<std::string> fault) {
        if (fault) faults.push_back(part.Source->Path() + ": " + *fault);
    };
    for (const Part& bubble : screen.Parts) {
        if (bubble.Kind != EKind::Picture) continue;
        for (const Part& control : screen.Parts) {
            if (control.Kind == EKind::Control && AreSeenTogether(bubble, control)) {
                add(bubble, BubbleOverControl(bubble, control, screen.Parts));
            }
        }
    }
    for (const Part& text : screen.Parts) {
        if (text.Kind != EKind::Text) continue;
        add(text, OutOfItsRow(text, screen.Parts));
        for (const Part& other : screen.Parts) {
            if (&other == &text || !AreSeenTogether(text, other)) continue;
            switch (other.Kind) {
                case EKind::Text:
                    // Each pair once, named from the text in front.
                    if (DrawList::IsInFront(*text.Source, *other.Source)) add(text, TextOverText(text, other));
                    break;
                case EKind::Control: add(text, TextAndControl(text, other)); break;
                case EKind::Picture: add(text, TextAndPicture(text, other)); break;
            }
        }
    }
    return faults;
}

}  // namespace brisolet::drive
