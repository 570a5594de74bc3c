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

struct Bands {
    int Rows;
    const std::function<void(int width, int height)>& Start;
    const std::function<void(Image& band, int top)>& Take;
    Image Band;
};

/// The part of the decoding that libpng may leave by a long jump: it holds nothing that would need destroying.
bool Decode(png_structp png, png_infop info, Bands& bands) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const int width = int(png_get_image_width(png, info));
    const int height = int(png_get_image_height(png, info));
    if (width == 0 || height == 0 || width > kLargestImageSide || height > kLargestImageSide) return false;
    AskForRgba(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * kBytesPerPixel) return false;
    // Each pass of an interlaced file adds to every row.
    const int bandRows = passes > 1 ? height : std::clamp(bands.Rows, 1, height);
    Image& band = bands.Band;
    band.Width = width;
    band.Pixels.resize(size_t(width) * bandRows * kBytesPerPixel);
    bands.Start(width, height);
    for (int top = 0; top < height; top += bandRows) {
        band.Height = std::min(bandRows, height - top);
        band.Pixels.resize(size_t(width) * band.Height * kBytesPerPixel);
        for (int pass = 0; pass < passes; ++pass) {
            for (int row = 0; row < band.Height; ++row) {
                png_read_row(png, band.Pixels.data() + size_t(row) * width * kBytesPerPixel, nullptr);
            }
        }
        bands.Take(band, top);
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
    std::optional<Image> image;
    const auto start = [](int, int) {};
    const auto take = [&image](Image& whole, int) { image = std::move(whole); };
    if (!DecodePngInBands(bytes, kLargestImageSide, start, take)) return std::nullopt;
    return image;
}

bool DecodePngInBands(std::string_view bytes, int bandRows, const std::function<void(int width, int height)>& start,
                      const std::function<void(Image& band, int top)>& take) {
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0) {
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    Reading reading{bytes};
    png_set_read_fn(png, &reading, ReadBytes);
    // Each chunk's checksum is still compared. The one over all the pixels costs a fifth of the decoding, and a file
    // damaged inside its pixel data still fails the decompressor's own checks in nearly every case.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    Bands bands{bandRows, start, take, {}};
    const bool decoded = info && Decode(png, info, bands);
    png_destroy_read_struct(&png, &info, nullptr);
    return decoded;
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
