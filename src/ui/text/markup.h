#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace brisolet::ui {

/// Takes the tags "[RRGGBB]" and "[-]", which start and end a colour, out of the text. Answers with the
/// colour of each character that is left; other brackets are ordinary characters.
std::vector<std::optional<Color>> TakeColorTags(std::string& text);

}  // namespace brisolet::ui
