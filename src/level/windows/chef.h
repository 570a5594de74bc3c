#pragma once

#include <string_view>

#include "data/consts.h"
#include "engine/assets/assets.h"
#include "shell/window/base_window.h"
#include "ui/sprite.h"

namespace brisolet {

/// In the overseas build the chef at that path takes this picture, if there is one.
inline void DressOverseasChef(const Object& window, std::string_view path, std::string_view picture) {
    if (Consts::GLOBAL_VERSION >= 1 && Assets::FindSprite(picture)) At<ui::Sprite>(window, path)->SetSprite(picture);
}

}  // namespace brisolet
