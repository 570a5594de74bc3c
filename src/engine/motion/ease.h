#pragma once

#include <string_view>

namespace brisolet {

enum class EEase { Linear, InQuad, OutQuad, InOutSine, InCubic, OutCubic, InBack, OutBack, OutBounce, OutCirc };

/// Maps progress from 0 to 1 onto the curve, which starts at 0 and ends at 1 but may overshoot.
float Ease(EEase ease, float progress);
/// Reads an ease by its name above.
bool ParseValue(std::string_view text, EEase& value);

}  // namespace brisolet
