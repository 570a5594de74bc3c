#pragma once

#include <string>
#include <vector>

namespace brisolet::drive {

/// What lies over what on the screen and should not: a text over another text or over a control, a picture over a
/// text, a text over a mark beside it, and a text at the very edge of the screen. Each names both parties.
std::vector<std::string> FindOverlaps();

}  // namespace brisolet::drive
