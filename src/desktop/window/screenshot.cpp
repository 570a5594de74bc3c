#include "desktop/window/screenshot.h"

#include <filesystem>

#include "desktop/window/sdl_renderer.h"
#include "engine/assets/png.h"
#include "engine/draw/screen.h"
#include "engine/engine.h"
#include "engine/ports/files.h"

namespace brisolet {

void WriteScreenshot(const std::string& path) {
    if (!Port<Renderer>::IsProvided()) Port<Renderer>::Provide<SdlRenderer>(SdlWindow::OpenOffscreen(Screen::Size()));
    auto& renderer = dynamic_cast<SdlRenderer&>(Port<Renderer>::Get());
    // An offscreen window keeps the size that it was made with, so a screen that has changed since is drawn apart.
    const std::string png =
        EncodePng(renderer.PixelSize() == Screen::Size() ? (Engine::Draw(), renderer.ReadFrame())
                                                         : renderer.DrawPicture(Screen::Size(), Engine::Draw));
    if (const std::error_code error = Port<Files>::Get().Write(std::filesystem::absolute(path), png)) {
        throw std::system_error(error, "can't write " + path);
    }
}

}  // namespace brisolet
