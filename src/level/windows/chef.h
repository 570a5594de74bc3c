#pragma once

#include <string_view>

#include "data/consts.h"
#include "engine/assets/assets.h"
#include "shell/window/base_window.h"
#include "ui/sprite.h"

namespace brisolet {

/// In the overseas build the chef takes this picture, if there is one.
inline void DressOverseasChef(ui::Sprite& chef, std::string_view picture) {
    if (Consts::GLOBAL_VERSION >= 1 && Assets::FindSprite(picture)) chef.SetSprite(picture);
}

}  // namespace brisolet
