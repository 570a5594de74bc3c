#include "shell/start_game.h"

#include "engine/scene/scene.h"

namespace brisolet {

void StartGame() {
    Scene::Load("Login");
}

}  // namespace brisolet
