/*
 * Draws SVG documents into RGBA images through librsvg and Cairo, and copies such images into one
 * another. Cairo's premultiplied pixels are converted once, right after drawing, so the other
 * functions work with straight alpha. They share one layout: four bytes a pixel, rows from the top
 * without padding.
 */
#include "pack/art/pixels.h"

#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>

namespace brisolet::pack {
namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;
constexpr unsigned kOpaque = 255;

// A template so that a const image gives a const pointer. The cast keeps the offset from being
// computed in `int`.
template <class Picture>
auto* PixelAt(Picture& image, int x, int y) {
    return image.Pixels.data() + (size_t(y) * image.Width + x) * kChannels;
}

/// Cairo leaves each pixel as one premultiplied 0xAARRGGBB word.
void Straighten(Image& image) {
    for (uint8_t *pixel = image.Pixels.data(), *end = pixel + image.Pixels.size(); pixel != end; pixel += kChannels) {
        uint32_t word = 0;
        // Read as a whole word, in the machine's own byte order like Cairo's, so the shifts hold
        // on any machine. It must be read before the bytes are overwritten.
        std::memcpy(&word, pixel, sizeof word);
        const unsigned alpha = word >> 24;
        // Nothing to recover, and it would divide by zero.
        if (alpha == 0) continue;
        for (int channel = 0; channel < kAlpha; ++channel) {
            // Rounded to nearest: a stored 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128.
            pixel[channel] = ((word >> (16 - 8 * channel) & 255) * kOpaque + alpha / 2) / alpha;
        }
        pixel[kAlpha] = alpha;
    }
}

void TakeNeighborsColor(Image& image, int x, int y) {
    unsigned sums[kChannels] = {};
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.Height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.Width - 1); ++column) {
            const uint8_t* neighbor = PixelAt(image, column, row);
            if (neighbor[kAlpha] == 0) continue;
            // Weighted by alpha, so faint pixels count less: 200 at alpha 255 and 100 at alpha 51
            // give 56100 / 306 = 183.
            for (int channel = 0; channel < kAlpha; ++channel) sums[channel] += neighbor[channel] * neighbor[kAlpha];
            sums[kAlpha] += neighbor[kAlpha];
        }
    }
    if (sums[kAlpha] == 0) return;
    // Alpha stays 0, so the pixel remains invisible.
    for (int channel = 0; channel < kAlpha; ++channel) PixelAt(image, x, y)[channel] = sums[channel] / sums[kAlpha];
}

}  // namespace

Image BlankImage(Pixels size) {
    // The vector is zeroed, which makes each pixel clear.
    return {size.x, size.y, std::vector<uint8_t>(size_t(size.x) * size.y * kChannels)};
}

std::optional<Image> Rasterize(std::string_view svg, Pixels size, const Place& place, Problems& problems) {
    Image image = BlankImage(size);
    // Cairo draws directly into the image's own bytes, so these must not be reallocated while it
    // does.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(image.Pixels.data(), CAIRO_FORMAT_ARGB32, size.x, size.y,
                                            size.x * kChannels),
        &cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), &cairo_destroy);

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), &g_object_unref);
    // The document fills this exactly if it has preserveAspectRatio="none", as those from `Cutout`
    // do; otherwise it keeps its proportions.
    const RsvgRectangle viewport{0, 0, double(size.x), double(size.y)};
    if (!document || !rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error)) {
        problems.Error(place, "cannot be drawn: {}", error ? error->message : "no reason given");
        g_clear_error(&error);
        return std::nullopt;
    }
    // Cairo may hold back drawing until this, so it has to precede direct access to the pixels.
    cairo_surface_flush(surface.get());
    Straighten(image);
    return image;
}

void BleedColor(Image& image) {
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            // Working in place is fine: a filled pixel keeps alpha 0 and so never passes its
            // colour on. The colour spreads by one pixel.
            if (PixelAt(image, x, y)[kAlpha] == 0) TakeNeighborsColor(image, x, y);
        }
    }
}

// The page needs `margin` pixels of room around the picture; nothing is clipped.
void PasteExtruded(const Image& picture, Image& page, Pixels topLeft, int margin) {
    const int last = picture.Width - 1;
    for (int y = -margin; y < picture.Height + margin; ++y) {
        // Rows above and below the picture repeat its first and last.
        const uint8_t* from = PixelAt(picture, 0, std::clamp(y, 0, picture.Height - 1));
        uint8_t* to = PixelAt(page, topLeft.x, topLeft.y + y);
        std::copy_n(from, picture.Width * kChannels, to);
        for (int x = 1; x <= margin; ++x) {
            std::copy_n(from, kChannels, to - x * kChannels);
            // With a width of 10 and a margin of 2, columns 10 and 11 get column 9.
            std::copy_n(from + last * kChannels, kChannels, to + (last + x) * kChannels);
        }
    }
}

void Blend(const Image& picture, Image& ground, Pixels topLeft) {
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            const uint8_t* from = PixelAt(picture, x, y);
            uint8_t* to = PixelAt(ground, topLeft.x + x, topLeft.y + y);
            for (int channel = 0; channel < kAlpha; ++channel) {
                // 255 at alpha 51 over 100 gives (13005 + 20400) / 255 = 131. The ground's alpha
                // is left alone, as it is opaque.
                to[channel] = (from[channel] * from[kAlpha] + to[channel] * (kOpaque - from[kAlpha])) / kOpaque;
            }
        }
    }
}

}  // namespace brisolet::pack
