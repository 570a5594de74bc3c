#include "engine/assets/png.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace brisolet {
namespace {

constexpr int kBytesPerPixel = 4;

struct Reading {
    std::string_view Bytes;
    size_t At = 0;
};

void ReadBytes(png_structp png, png_bytep into, size_t count) {
    auto& reading = *static_cast<Reading*>(png_get_io_ptr(png));
    if (count > reading.Bytes.size() - reading.At) png_error(png, "the file ends early");
    std::memcpy(into, reading.Bytes.data() + reading.At, count);
    reading.At += count;
}

/// Any kind of PNG file becomes eight bits of red, green, blue and alpha.
void AskForRgba(png_structp png) {
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
}

/// The part of the decoding that libpng may leave by a long jump: it holds nothing that would need destroying.
bool Decode(png_structp png, png_infop info, Image& image) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (width == 0 || height == 0 || width > kLargestImageSide || height > kLargestImageSide) return false;
    AskForRgba(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != width * kBytesPerPixel) return false;
    image.Width = int(width);
    image.Height = int(height);
    image.Pixels.resize(size_t(width) * height * kBytesPerPixel);
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 row = 0; row < height; ++row) {
            png_read_row(png, image.Pixels.data() + size_t(row) * width * kBytesPerPixel, nullptr);
        }
    }
    png_read_end(png, nullptr);
    return true;
}

/// A file that can't be read is reported by the result alone.
[[noreturn]] void Fail(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

}  // namespace

std::optional<Image> DecodePng(std::string_view bytes) {
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0) {
        return std::nullopt;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    Reading reading{bytes};
    png_set_read_fn(png, &reading, ReadBytes);
    // Each chunk's checksum is still compared. The one over all the pixels costs a fifth of the decoding, and a file
    // damaged inside its pixel data still fails the decompressor's own checks in nearly every case.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    Image image;
    const bool decoded = info && Decode(png, info, image);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!decoded) return std::nullopt;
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
