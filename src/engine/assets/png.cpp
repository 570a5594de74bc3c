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

/// The header's part of the decoding, which libpng may leave by a long jump: it holds nothing that would need
/// destroying. Gives the number of passes over the rows, or 0 for a file that can't be drawn.
int ReadHeader(png_structp png, png_infop info, int& width, int& height) {
    if (setjmp(png_jmpbuf(png))) return 0;
    png_read_info(png, info);
    width = int(png_get_image_width(png, info));
    height = int(png_get_image_height(png, info));
    if (width == 0 || height == 0 || width > kLargestImageSide || height > kLargestImageSide) return 0;
    AskForRgba(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * kBytesPerPixel) return 0;
    return passes;
}

/// One band's part, likewise. The last band also reads the end of the file.
bool ReadBand(png_structp png, Image& band, int passes, bool isLast) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (int pass = 0; pass < passes; ++pass) {
        for (int row = 0; row < band.Height; ++row) {
            png_read_row(png, band.Pixels.data() + size_t(row) * band.Width * kBytesPerPixel, nullptr);
        }
    }
    if (isLast) png_read_end(png, nullptr);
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
    PngBands bands{std::string(bytes), bandRows};
    if (!bands.Begin()) return false;
    start(bands.Width(), bands.Height());
    int top = 0;
    while (Image* band = bands.Next(top)) take(*band, top);
    return bands.IsDone();
}

struct PngBands::Reader {
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    Reading Source;
    int Passes = 1;

    ~Reader() { png_destroy_read_struct(&Png, &Info, nullptr); }
};

PngBands::PngBands(std::string bytes, int bandRows) : mBytes(std::move(bytes)), mBandRows(bandRows) {}

PngBands::~PngBands() = default;

bool PngBands::Begin() {
    if (mBegun || mFailed) return !mFailed;
    mFailed = true;
    if (mBytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(mBytes.data()), 0, 8) != 0) return false;
    mReader = std::make_unique<Reader>();
    Reader& reader = *mReader;
    reader.Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
    if (!reader.Png) return false;
    reader.Info = png_create_info_struct(reader.Png);
    if (!reader.Info) return false;
    reader.Source = {mBytes};
    png_set_read_fn(reader.Png, &reader.Source, ReadBytes);
    // Each chunk's checksum is still compared. The one over all the pixels costs a fifth of the decoding, and a file
    // damaged inside its pixel data still fails the decompressor's own checks in nearly every case.
    png_set_option(reader.Png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    reader.Passes = ReadHeader(reader.Png, reader.Info, mWidth, mHeight);
    if (reader.Passes == 0) return false;
    // Each pass of an interlaced file adds to every row.
    if (reader.Passes > 1) mBandRows = mHeight;
    mBandRows = std::clamp(mBandRows, 1, mHeight);
    mBand.Width = mWidth;
    mBand.Pixels.reserve(size_t(mWidth) * mBandRows * kBytesPerPixel);
    mBegun = true;
    mFailed = false;
    return true;
}

Image* PngBands::Next(int& top) {
    if (!mBegun || mFailed || mNextRow >= mHeight) return nullptr;
    mBand.Height = std::min(mBandRows, mHeight - mNextRow);
    mBand.Pixels.resize(size_t(mWidth) * mBand.Height * kBytesPerPixel);
    const bool isLast = mNextRow + mBand.Height >= mHeight;
    if (!ReadBand(mReader->Png, mBand, mReader->Passes, isLast)) {
        mFailed = true;
        mReader.reset();
        return nullptr;
    }
    top = mNextRow;
    mNextRow += mBand.Height;
    // The decoder's memory goes as soon as the last band is out; the band itself stays until the next call.
    if (isLast) mReader.reset();
    return &mBand;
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
