#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/renderer.h"

namespace brisolet {

/// The longest side of a picture that every renderer takes.
inline constexpr int kLargestImageSide = 4096;

/// Nothing when the bytes are no PNG file, or one too large to draw.
std::optional<Image> DecodePng(std::string_view bytes);
/// Decodes a picture a band of `bandRows` rows at a time (all of them for an interlaced file), so that no copy of
/// the whole of it is needed: `start` learns its size, then `take` gets each band, from the top, in one image as wide
/// as the picture that is reused (`take` may keep the last). False as `DecodePng` fails, and then some bands may
/// have been taken.
bool DecodePngInBands(std::string_view bytes, int bandRows, const std::function<void(int width, int height)>& start,
                      const std::function<void(Image& band, int top)>& take);
/// The same decoding, a band at a time as the caller asks, so that it can be spread over frames.
class PngBands {
public:
    /// Keeps the bytes and reads nothing yet.
    PngBands(std::string bytes, int bandRows);
    PngBands(const PngBands&) = delete;
    PngBands& operator=(const PngBands&) = delete;
    ~PngBands();

    /// Reads the size on the first call. False if the file can't be read, or fails later.
    bool Begin();
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    /// The next band, which `Next` reuses, and the row it starts at; null once all are read or the file fails.
    Image* Next(int& top);
    bool IsDone() const { return mNextRow >= mHeight && mBegun && !mFailed; }
    bool HasFailed() const { return mFailed; }

private:
    struct Reader;

    std::string mBytes;
    int mBandRows;
    std::unique_ptr<Reader> mReader;
    Image mBand;
    int mWidth = 0;
    int mHeight = 0;
    int mNextRow = 0;
    bool mBegun = false;
    bool mFailed = false;
};

/// Favours speed, in both directions, over size. Empty for an image without pixels.
std::string EncodePng(const Image& image);

}  // namespace brisolet
