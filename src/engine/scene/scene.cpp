/*
 * Swaps the current objects for those of another prefab, and finds objects by path. Load starts
 * RunLoad as a routine and returns a SceneLoad that shares its state with the routine, so the
 * caller can follow the progress. Searching and clearing both start from the children of the root
 * object.
 */
#include "engine/scene/scene.h"

#include "engine/assets/assets.h"
#include "engine/scene/prefab.h"

namespace brisolet {
namespace {

std::string gSceneName;

// Searches depth first and skips inactive objects with everything under them. A match must also
// have the rest of the path below it, or the search goes on: for "Panel/Title", a Panel without a
// Title is passed over for a later one that has it.
Object* FindAtAnyDepth(const Object& parent, std::string_view name, std::string_view rest) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const Object& child = *parent.Child(i);
        if (!child.IsActive()) continue;
        Object* found = child.Name() == name ? child.Find(rest) : nullptr;
        if (!found) found = FindAtAnyDepth(child, name, rest);
        if (found) return found;
    }
    return nullptr;
}

}  // namespace

SceneLoad Scene::Load(std::string_view name, std::shared_ptr<const Bundle> bundle) {
    SceneLoad load;
    Routines::Start(Owner::Program(), RunLoad(load, std::string(name), std::move(bundle)));
    return load;
}

// Takes its arguments by value, since the routine outlives the call to Load.
Routine Scene::RunLoad(SceneLoad load, std::string name, std::shared_ptr<const Bundle> bundle) {
    co_await NextFrame();
    auto prefab = bundle ? Assets::FindPrefab(name, bundle.get()) : nullptr;
    if (!prefab) prefab = Assets::FindPrefab(name);
    if (!prefab) {
        Log::Error("Scene: there is no scene \"{}\"", name);
        *load.mState = {.Progress = 1, .Failed = true};
        co_return;
    }
    load.mState->Progress = 0.5f;
    co_await NextFrame();
    // The old scene goes only once the prefab is found, which is why a failed load leaves it
    // standing.
    Clear();
    Assets::SetSceneBundle(bundle.get());
    gSceneName = name;
    prefab->InstantiateAsScene();
    load.mState->Progress = 1;
}

const std::string& Scene::Name() {
    return gSceneName;
}

std::vector<Object*> Scene::TopObjects() {
    return Object::Root().Children();
}

Object* Scene::Find(std::string_view path) {
    const size_t slash = path.find('/');
    return FindAtAnyDepth(Object::Root(), path.substr(0, slash), slash == path.npos ? "" : path.substr(slash + 1));
}

void Scene::Clear() {
    // TopObjects returns a list of its own, so destroying objects doesn't disturb the loop.
    for (Object* object : TopObjects()) {
        if (!object->mKept) object->Destroy();
    }
}

void Scene::ClearAll() {
    Clear();
    for (Object* object : TopObjects()) object->Destroy();
}

}  // namespace brisolet
