/*
 * Turns the scene tree into draw calls once a frame. `Build` refreshes the camera mappings, walks
 * the tree to place and cull what is live, sorts the survivors by a packed key and merges them
 * into batches; `Submit` then hands those batches to the renderer. Placed vertices stay with their
 * drawables between frames and are worked out again when opacity, mesh, object or view changes.
 * The static queries find order and visible areas from the tree itself, without needing a built
 * list.
 */
#include "engine/draw/draw_list.h"

#include <limits>

#include "engine/draw/camera.h"
#include "engine/draw/screen.h"

namespace brisolet {
namespace {

// At this opacity an alpha of 1 comes to 255 / 512 + 0.5 = 0.998 in `Place`, just short of the
// first whole step.
constexpr float kInvisible = 1.0f / 512;
// Inside out, so that the first union with a point leaves exactly that point.
constexpr Rect kNoBounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

/// Between screen points, whose y points up, and the renderer's pixels.
Rect FlipY(const Rect& area) {
    const float height = Screen::Size().y;
    return {{area.Min.x, height - area.Max.y}, {area.Max.x, height - area.Min.y}};
}

/// A signed number as so many bits that keep its order.
uint64_t OrderBits(int value, int bits) {
    // With 8 bits, half is 128: -128 becomes 0, -1 becomes 127 and 127 becomes 255. Values beyond
    // the range are clamped, so they tie with the end instead of spilling into the neighbouring
    // bits of the key.
    const int half = 1 << (bits - 1);
    return static_cast<uint64_t>(std::clamp(value, -half, half - 1) + half);
}

std::vector<int> TreeAddress(const Object* object) {
    std::vector<int> address;
    // Goes up to the root but inserts at the front, so comparing two addresses gives tree order,
    // with a parent before its descendants. Null gives an empty address, which comes before the
    // rest.
    for (; object; object = object->Parent()) address.insert(address.begin(), object->SiblingIndex());
    return address;
}

/// The coarse cells of the screen that a box touches.
struct CellSpan {
    static constexpr int kColumns = 64;
    static constexpr int kRows = 32;
    using Cells = std::array<uint64_t, kRows>;

    explicit CellSpan(const Rect& bounds) {
        const Vec2 toCells = Vec2(kColumns, kRows) / Screen::Size();
        const Vec2 last(kColumns - 1, kRows - 1);
        // Clamping puts whatever lies off the screen into the edge cells and keeps the shifts
        // below within 0 to 63.
        const glm::ivec2 min(glm::clamp(bounds.Min * toCells, Vec2(0), last));
        const glm::ivec2 max(glm::clamp(bounds.Max * toCells, Vec2(0), last));
        // Sets the bits from min.x to max.x. For columns 2 to 5, the left shift clears bits 0 and
        // 1, the right shift by 58 keeps bits 0 to 5, and together they leave 0x3c.
        Columns = (~uint64_t{0} << min.x) & (~uint64_t{0} >> (kColumns - 1 - max.x));
        FirstRow = min.y;
        LastRow = max.y;
    }

    bool Touches(const Cells& cells) const {
        return std::any_of(&cells[FirstRow], &cells[LastRow] + 1, [this](uint64_t row) { return row & Columns; });
    }
    void Mark(Cells& cells) const {
        for (int row = FirstRow; row <= LastRow; ++row) cells[row] |= Columns;
    }

    uint64_t Columns;
    int FirstRow;
    int LastRow;
};

/// Whether a box shares more than rounding noise with any of the others. Pictures set edge to edge don't overlap.
bool LiesUnder(const Rect& box, std::span<const Rect> others) {
    constexpr float kNoise = 1.0f / 64;
    const Rect inner{box.Min + kNoise, box.Max - kNoise};
    return std::ranges::any_of(others, [&](const Rect& other) { return inner.Overlaps(other); });
}

}  // namespace

void DrawList::Build() {
    RefreshViews();
    mItems.clear();
    // Clip 0 is the whole screen, which `Submit` passes on as no clip at all.
    mClips.assign(1, Screen::Bounds());
    mGroupCount = 0;
    Gather(Object::Root(), {});

    const auto backToFront = [](const Item& a, const Item& b) {
        // The index settles equal keys in the order of gathering, since `sort` alone may shuffle
        // them. The check before it spares the sort when the tree already yields the right order.
        return a.Order != b.Order ? a.Order < b.Order : a.Index < b.Index;
    };
    if (!std::ranges::is_sorted(mItems, backToFront)) std::ranges::sort(mItems, backToFront);

    // Resetting the count keeps the old batches and the memory of their vectors for `Append` to
    // reuse.
    mBatchCount = 0;
    for (const Item& item : mItems) {
        const auto& runs = item.Source->mMesh.Runs;
        const auto& placed = item.Source->mPlaced;
        for (size_t i = 0; i < runs.size(); ++i) {
            const size_t first = runs[i].FirstVertex;
            const size_t end = i + 1 < runs.size() ? runs[i + 1].FirstVertex : placed.Vertices.size();
            // A run without vertices is skipped; one at the end of the mesh would index past the
            // last vertex.
            if (end > first)
                Append(runs[i].Page.get(), item.Clip, placed.Bounds, {&placed.Vertices[first], end - first});
        }
    }
}

void DrawList::RefreshViews() {
    for (const ELayer layer : {ELayer::Default, ELayer::UI}) {
        View& view = mViews[static_cast<size_t>(layer)];
        const Camera* camera = Camera::Of(layer);
        view.Exists = camera != nullptr;
        if (!camera) continue;
        const Vec2 scale = Vec2(1, -1) * camera->PixelsPerUnit();
        const Vec2 offset = Screen::Size() / 2.0f - Vec2(camera->GetObject().Position()) * scale;
        // The version rises only when the mapping changes, so that `Place` can keep its positions
        // under a still camera. Both views draw from one counter, so a switch of layer also shows
        // as a new version.
        if (scale != view.Scale || offset != view.Offset) view = {true, scale, offset, ++mLastViewVersion};
    }
}

void DrawList::Inherit(const Object& object, Context& context) {
    if (object.mGroup && object.mGroup->GroupDepth) {
        context.Group = &object;
        context.GroupDepth = *object.mGroup->GroupDepth;
        // A group with a depth starts its subtree at depth 0. The object's own depth is added
        // after this and so counts inside the new group.
        context.Depth = 0;
    }
    if (object.mSortingLayer) context.Sorting = object.mSortingLayer->Order;
    context.Depth += object.mDepth;
    context.Opacity *= object.mOpacity;
}

DrawList::Context DrawList::ContextOf(const Object& object) {
    Context context = object.Parent() ? ContextOf(*object.Parent()) : Context{};
    Inherit(object, context);
    return context;
}

uint64_t DrawList::OrderOf(ELayer layer, const Context& context) {
    const int sorting = layer == ELayer::UI ? 0 : context.Sorting;
    // From the top bit down: 1 for the UI, 18 for group depth, 15 for group index, 8 for sorting
    // and 22 for depth, 64 in all. A higher field outweighs all those below it, so sorting and
    // depth can't lift an object out of its group. The UI ignores sorting layers.
    return uint64_t{layer == ELayer::UI} << 63 | OrderBits(context.GroupDepth, 18) << 45 |
           OrderBits(context.GroupIndex, 15) << 30 | OrderBits(sorting, 8) << 22 | OrderBits(context.Depth, 22);
}

void DrawList::Gather(const Object& object, Context context) {
    Inherit(object, context);
    if (context.Opacity < kInvisible) return;
    if (object.mGroup) {
        // Groups are numbered from 1 as the walk meets them, so of two with equal depth the later
        // one in the tree lies in front. A group without a depth keeps the index it inherited.
        if (context.Group == &object) context.GroupIndex = ++mGroupCount;
        if (const auto area = object.mGroup->ClipArea()) {
            // Stored in the renderer's pixels and already cut by the clip above. The context is
            // passed by value, so the new index reaches this subtree but not its siblings.
            mClips.push_back(FlipY(ScreenBounds(object, *area)).Intersection(mClips[context.Clip]));
            if (mClips.back().IsEmpty()) return;
            context.Clip = static_cast<int>(mClips.size()) - 1;
        }
    }
    const View& view = mViews[static_cast<size_t>(object.mLayer)];
    // A missing camera skips the object's own drawables but not its children, which may be on the
    // other layer.
    for (Drawable* drawable = object.mDrawables; drawable && view.Exists; drawable = drawable->mNextOnObject) {
        if (!drawable->IsLive()) continue;
        Place(*drawable, view, context.Opacity);
        if (!drawable->mPlaced.Bounds.Overlaps(mClips[context.Clip])) continue;
        mItems.push_back({OrderOf(object.mLayer, context), static_cast<int>(mItems.size()), context.Clip, drawable});
    }
    for (const auto& child : object.mChildren) {
        if (child->mActive) Gather(*child, context);
    }
}

void DrawList::Place(Drawable& drawable, const View& view, float opacity) {
    // This must come before the opacity is compared: a rebuild sets the placed opacity to -1,
    // which forces both colours and positions to be redone for the new mesh.
    const Mesh& mesh = drawable.CurrentMesh();
    const Object& object = drawable.GetObject();
    auto& placed = drawable.mPlaced;

    const bool looksChanged = placed.Opacity != opacity;
    if (looksChanged) {
        placed.Opacity = opacity;
        placed.Vertices.resize(mesh.Positions.size());
        for (size_t i = 0; i < placed.Vertices.size(); ++i) {
            const Color color = glm::clamp(mesh.Colors[i] * Color(1, 1, 1, opacity), 0.0f, 1.0f);
            placed.Vertices[i].Color = color * 255.0f + 0.5f;
            placed.Vertices[i].Uv = mesh.Uvs[i];
        }
    }
    // New looks also need new positions, because the mesh, and with it the number of vertices, may
    // have changed.
    if (!looksChanged && placed.WorldVersion == object.WorldVersion() && placed.ViewVersion == view.Version) return;

    placed.WorldVersion = object.WorldVersion();
    placed.ViewVersion = view.Version;
    const Transform& world = object.World();
    // The axes are taken to pixels once, so a vertex costs two scalings and two additions. The
    // view's negative y scale does the flip.
    const Vec2 right = Vec2(world.X) * view.Scale;
    const Vec2 up = Vec2(world.Y) * view.Scale;
    const Vec2 origin = Vec2(world.Origin) * view.Scale + view.Offset;
    Rect bounds = kNoBounds;
    for (size_t i = 0; i < placed.Vertices.size(); ++i) {
        const Vec2 point = origin + right * mesh.Positions[i].x + up * mesh.Positions[i].y;
        placed.Vertices[i].Position = point;
        bounds = bounds.Union({point, point});
    }
    placed.Bounds = bounds;
}

// Quads join the earliest batch of their page that nothing drawn since lies over, which leaves most room for the rest.
// The coarse cells find most batches clear at once; where they touch, the boxes drawn into the batch decide.
void DrawList::Append(const Texture* page, int clip, const Rect& bounds, std::span<const Vertex> vertices) {
    const CellSpan cells(bounds);
    Batch* batch = nullptr;
    for (size_t i = mBatchCount; i-- > 0;) {
        // The page is compared before the overlap because joining a batch that lies under the box
        // is fine: the new quads go in after its own. Going further back past such a batch would
        // draw them beneath it. With page A, then page B, another A joins the first batch if it is
        // clear of B and opens a third if not.
        if (mBatches[i].Page == page && mBatches[i].Clip == clip) batch = &mBatches[i];
        if (cells.Touches(mBatches[i].Cells) && LiesUnder(bounds, mBatches[i].Boxes)) break;
    }
    if (!batch) {
        if (mBatchCount == mBatches.size()) mBatches.emplace_back();
        batch = &mBatches[mBatchCount++];
        batch->Page = page;
        batch->Clip = clip;
        batch->Vertices.clear();
        batch->Cells = {};
        batch->Boxes.clear();
    }
    cells.Mark(batch->Cells);
    batch->Boxes.push_back(bounds);
    batch->Vertices.insert(batch->Vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::Submit(Renderer& renderer) {
    const auto batches = std::span(mBatches).first(mBatchCount);
    const auto indexCount = [](const Batch& batch) { return batch.Vertices.size() / 4 * 6; };
    for (const Batch& batch : batches) {
        // The indices are grown for all batches before spans of them are taken, as growth can move
        // the buffer. Quads share one pattern, so a batch uses a prefix of the list. With 12
        // indices present, the next quad starts at vertex 12 / 6 * 4 = 8.
        while (mIndices.size() < indexCount(batch)) {
            const int first = static_cast<int>(mIndices.size() / 6 * 4);
            mIndices.insert(mIndices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
        }
    }
    mCalls.clear();
    for (const Batch& batch : batches) {
        mCalls.push_back({batch.Page ? batch.Page->Upload() : 0,
                          batch.Clip != 0 ? std::optional(mClips[batch.Clip]) : std::nullopt, batch.Vertices,
                          std::span(mIndices).first(indexCount(batch))});
    }
    const Camera* camera = Camera::Main();
    renderer.Draw(camera ? camera->Background : Camera::kDefaultBackground, mCalls);
}

bool DrawList::IsInFront(const Object& front, const Object& back) {
    Context a = ContextOf(front);
    Context b = ContextOf(back);
    // Group indices exist only during a walk. For two objects it is enough to give 1 to the group
    // later in the tree and leave the other at 0.
    if (a.Group != b.Group) (TreeAddress(a.Group) > TreeAddress(b.Group) ? a : b).GroupIndex = 1;
    const uint64_t orderA = OrderOf(front.Layer(), a);
    const uint64_t orderB = OrderOf(back.Layer(), b);
    return orderA != orderB ? orderA > orderB : TreeAddress(&front) > TreeAddress(&back);
}

Rect DrawList::VisibleArea(const Object& object) {
    // Works in screen points with y up, unlike the clips stored by `Build`.
    const Rect outer = object.Parent() ? VisibleArea(*object.Parent()) : Screen::Bounds();
    const auto area = object.mGroup ? object.mGroup->ClipArea() : std::nullopt;
    return area ? outer.Intersection(ScreenBounds(object, *area)) : outer;
}

Rect DrawList::ScreenBounds(const Object& object, const Rect& localArea) {
    const Camera* camera = Camera::Of(object.Layer());
    if (!camera) return {};
    const auto [min, max] = localArea;
    Rect bounds = kNoBounds;
    // All four corners are needed because a turned object can have its extremes at any of them.
    for (const Vec2 corner : {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}) {
        const Vec2 point = camera->WorldToScreen(object.LocalToWorld({corner, 0}));
        bounds = bounds.Union({point, point});
    }
    return bounds;
}

}  // namespace brisolet
