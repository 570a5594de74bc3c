#include "desktop/window/screenshot.h"

#include <png.h>

#include <filesystem>

#include "desktop/window/sdl_renderer.h"
#include "engine/draw/screen.h"
#include "engine/engine.h"

namespace brisolet {
namespace {

void WritePng(const Image& image, const std::filesystem::path& path) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.Width);
    png.height = png_uint_32(image.Height);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&png, path.c_str(), false, image.Pixels.data(), 0, nullptr)) {
        throw std::runtime_error("can't write " + path.string() + ": " + png.message);
    }
}

}  // namespace

void WriteScreenshot(const std::string& path) {
    if (!Port<Renderer>::IsProvided()) Port<Renderer>::Provide<SdlRenderer>(SdlWindow::OpenOffscreen(Screen::Size()));
    Engine::Draw();
    WritePng(dynamic_cast<SdlRenderer&>(Port<Renderer>::Get()).ReadFrame(), path);
}

}  // namespace brisolet
