#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw/texture.h"
#include "engine/scene/object.h"

namespace brisolet {

/// Quads in an object's local space. Each is four vertices in a row, going round its edge.
struct Mesh {
    struct Run {
        std::shared_ptr<const Texture> Page;
        size_t FirstVertex;
    };

    std::vector<Vec2> Positions;
    std::vector<Vec2> Uvs;
    std::vector<Color> Colors;
    std::vector<Run> Runs;

    /// The page for the vertices added from here on. Null, or never calling this, draws plain colour.
    void Use(const std::shared_ptr<const Texture>& page);
    /// Bottom left, top left, top right, bottom right.
    void AddQuad(const Rect& area, const Rect& uv, Color color);
    void Clear();
};

/// A component that is drawn. Its mesh is kept until it says that it changed or the window is resized.
class Drawable : public Component {
public:
    static void Describe(Schema& schema);

    Color GetColor() const { return mColor; }
    void SetColor(Color color);
    /// The mesh as it would be drawn now.
    const Mesh& CurrentMesh();

protected:
    void MarkMeshStale() { mMeshStale = true; }

private:
    friend class DrawList;

    /// Fills an empty mesh. Applying `GetColor` is up to it; the objects' opacity is applied afterwards.
    virtual void BuildMesh(Mesh& mesh) = 0;
    void OnAttach() final;
    void OnDetach() final;

    /// The mesh on the screen, and what that was worked out from.
    struct Placed {
        uint32_t WorldVersion = 0;
        uint32_t ViewVersion = 0;
        float Opacity = -1;
        Rect Bounds;
        std::vector<Vertex> Vertices;
    };

    bool mMeshStale = true;
    Vec2 mMeshScreenSize{0};
    Drawable* mNextOnObject = nullptr;
    Placed mPlaced;
    Mesh mMesh;
    Color mColor = kWhite;
};

/// Orders and clips the subtree under it as a whole; the base of the UI's panels.
class DrawGroup : public Component {
public:
    /// Groups are drawn by rising depth, then in tree order; a nested group's depth is not added to its
    /// parent's. Without a depth the subtree stays part of the group above it (0 at the top).
    std::optional<int> GroupDepth;

    /// In local space. Nested clips intersect.
    virtual std::optional<Rect> ClipArea() const { return std::nullopt; }

private:
    void OnAttach() final;
    void OnDetach() final;
};

}  // namespace brisolet
