#pragma once

#include <string>
#include <vector>

namespace brisolet::drive {

/// What lies over what on the screen and should not: a text over another text or over a control, a worded picture
/// over a text, a text out of its grid row, and over the play a text that runs into the mark beside it. Each names
/// both parties.
std::vector<std::string> FindOverlaps();

}  // namespace brisolet::drive
