#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/draw/drawable.h"

namespace brisolet {

/// What the scene tree looks like this frame: sorted back to front, culled, and merged by page.
class DrawList {
public:
    /// Allocates nothing once its buffers have grown to the scene.
    void Build();
    void Submit(Renderer& renderer);
    size_t CallCount() const { return mBatchCount; }

    /// Whether `front` would be drawn over `back`.
    static bool IsInFront(const Object& front, const Object& back);
    /// The part of the screen that the groups above an object, and its own, leave to it.
    static Rect VisibleArea(const Object& object);
    /// The screen box round an area of an object's local space; empty when no camera draws the object.
    static Rect ScreenBounds(const Object& object, const Rect& localArea);

private:
    /// What an object inherits from those above it.
    struct Context {
        int GroupDepth = 0;
        int GroupIndex = 0;
        const Object* Group = nullptr;
        int Sorting = 0;
        int Depth = 0;
        float Opacity = 1;
        int Clip = 0;
    };
    /// A camera's mapping to the renderer's pixels, whose y points down.
    struct View {
        bool Exists = false;
        Vec2 Scale{0};
        Vec2 Offset{0};
        uint32_t Version = 0;
    };
    struct Item {
        uint64_t Order;
        int Index;
        int Clip;
        const Drawable* Source;
    };
    struct Batch {
        const Texture* Page = nullptr;
        int Clip = 0;
        std::vector<Vertex> Vertices;
        /// Coarse cells of the screen that the batch draws into, a bit for each.
        std::array<uint64_t, 32> Cells{};
        /// The screen box of each drawable in it.
        std::vector<Rect> Boxes;
    };

    static void Inherit(const Object& object, Context& context);
    static Context ContextOf(const Object& object);
    static uint64_t OrderOf(ELayer layer, const Context& context);
    static void Place(Drawable& drawable, const View& view, float opacity);
    void RefreshViews();
    void Gather(const Object& object, Context context);
    void Append(const Texture* page, int clip, const Rect& bounds, std::span<const Vertex> vertices);

    std::array<View, 2> mViews;
    uint32_t mLastViewVersion = 0;
    int mGroupCount = 0;
    std::vector<Rect> mClips;
    std::vector<Item> mItems;
    std::vector<Batch> mBatches;
    size_t mBatchCount = 0;
    std::vector<int> mIndices;
    std::vector<DrawCall> mCalls;
};

}  // namespace brisolet
