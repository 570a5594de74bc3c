#include "engine/assets/png.h"

#include <png.h>

namespace brisolet {

std::optional<Image> DecodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    if (png.width > kLargestImageSide || png.height > kLargestImageSide) {
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image{int(png.width), int(png.height), std::vector<uint8_t>(PNG_IMAGE_SIZE(png))};
    if (!png_image_finish_read(&png, nullptr, image.Pixels.data(), 0, nullptr)) return std::nullopt;
    return image;
}

std::string EncodePng(const Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(image.Width),
                  .height = png_uint_32(image.Height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.Pixels.data(), 0, nullptr)) return {};
    return bytes.substr(0, size);
}

}  // namespace brisolet
