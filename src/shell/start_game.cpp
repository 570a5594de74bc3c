#include "shell/start_game.h"

#include "engine/assets/assets.h"
#include "engine/scene/prefab.h"

namespace brisolet {
namespace {

// A seated customer is in the last of the five customers' layers, in front of those who walk by.
[[maybe_unused]] const bool kSortingLayersDefined = [] {
    SortingLayer::Define({"Backdrop", "JueSe0", "JueSe1", "JueSe2", "JueSe3", "JueSe4", "Default", "Effect"});
    return true;
}();

}  // namespace

void StartGame() {
    const auto scene = Assets::FindPrefab("Startup");
    if (!scene) throw std::runtime_error("the game's content is missing: there is no scene \"Startup\"");
    scene->InstantiateAsScene();
}

}  // namespace brisolet
