#pragma once

#include <string>

namespace brisolet {

/// Draws the scene as it stands and writes it as a PNG file, making missing folders. A program without a
/// window gets an offscreen one at its first call. Throws when it fails.
void WriteScreenshot(const std::string& path);

}  // namespace brisolet
