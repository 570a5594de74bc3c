/*
 * Builds meshes lazily: changes just mark one stale, and `CurrentMesh` rebuilds it when it is next
 * asked for. Attaching links drawables into a list on their object, which `DrawList` walks in
 * order of attachment.
 */
#include "engine/draw/drawable.h"

#include "engine/draw/screen.h"

namespace brisolet {

void Mesh::Use(const std::shared_ptr<const Texture>& page) {
    // Drops a run that got no vertices, such as the plain one that `CurrentMesh` opens before
    // `BuildMesh` picks a page. If the run before it has the same page, that one simply carries
    // on.
    if (!Runs.empty() && Runs.back().FirstVertex == Positions.size()) Runs.pop_back();
    if (Runs.empty() || Runs.back().Page != page) Runs.push_back({page, Positions.size()});
}

void Mesh::AddQuad(const Rect& area, const Rect& uv, Color color) {
    Positions.insert(Positions.end(), {area.Min, {area.Min.x, area.Max.y}, area.Max, {area.Max.x, area.Min.y}});
    Uvs.insert(Uvs.end(), {uv.Min, {uv.Min.x, uv.Max.y}, uv.Max, {uv.Max.x, uv.Min.y}});
    Colors.insert(Colors.end(), 4, color);
}

void Mesh::Clear() {
    Positions.clear();
    Uvs.clear();
    Colors.clear();
    Runs.clear();
}

void Drawable::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("color", &Drawable::mColor);
}

void Drawable::SetColor(Color color) {
    if (color != std::exchange(mColor, color)) MarkMeshStale();
}

const Mesh& Drawable::CurrentMesh() {
    if (!mMeshStale && mMeshScreenSize == Screen::Size()) return mMesh;
    mMesh.Clear();
    mMesh.Use(nullptr);
    RunGuarded([this] { BuildMesh(mMesh); });
    mMeshStale = false;
    mMeshScreenSize = Screen::Size();
    // No real opacity equals -1, so `DrawList` places the new mesh afresh.
    mPlaced.Opacity = -1;
    return mMesh;
}

void Drawable::OnAttach() {
    Drawable** link = &GetObject().mDrawables;
    while (*link) link = &(*link)->mNextOnObject;
    *link = this;
}

void Drawable::OnDetach() {
    Drawable** link = &GetObject().mDrawables;
    while (*link != this) link = &(*link)->mNextOnObject;
    *link = mNextOnObject;
}

void DrawGroup::OnAttach() {
    GetObject().mGroup = this;
}

void DrawGroup::OnDetach() {
    GetObject().mGroup = nullptr;
}

}  // namespace brisolet
