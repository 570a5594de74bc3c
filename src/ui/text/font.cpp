/*
 * Finds characters in a few typefaces and draws their shapes as coverage bitmaps. Fontconfig
 * locates the font files, and FreeType reads and renders them. `Find` yields a face and an index
 * within it, which `Rasterize` takes back to load, thicken and render the shape. The library and
 * the opened faces are shared statics made on first use.
 */
#include "ui/text/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/core/log.h"

namespace brisolet::ui {
namespace {

template <auto Free>
struct Freer {
    // Lets a `unique_ptr` call a C library's own release function. It isn't called for a null
    // pointer.
    void operator()(auto* resource) const { Free(resource); }
};
template <class Pointer, auto Free>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, Freer<Free>>;

// The values index `kFamilies` and are stored in `Glyph::Face`, so both lists must keep the same
// order.
enum EFace : uint16_t { kLatin, kSimplified, kTraditional, kJapanese, kKorean, kFaceCount };

constexpr std::array<const char*, kFaceCount> kFamilies = {"Quicksand", "Noto Sans CJK SC", "Noto Sans CJK TC",
                                                           "Noto Sans CJK JP", "Noto Sans CJK KR"};
/// FreeType counts lengths in 64ths of a pixel.
constexpr float kUnitsPerPixel = 64;

EFace RegionalFace(ELanguage language) {
    switch (language) {
        case ELanguage::ChineseTraditional: return kTraditional;
        case ELanguage::Japanese: return kJapanese;
        case ELanguage::Korean: return kKorean;
        // Simplified Chinese and every language not listed above share this face.
        default: return kSimplified;
    }
}

FT_Library Library() {
    static const Owned<FT_Library, FT_Done_FreeType> library([] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }());
    return library.get();
}

/// The family's bold face; when that isn't installed, the nearest that is.
FT_Face OpenBoldFace(const char* family) {
    static const Owned<FcConfig*, FcConfigDestroy> installed(FcInitLoadConfigAndFonts());
    // The list of properties ends at a null pointer, cast because a variadic call wouldn't convert
    // it.
    const Owned<FcPattern*, FcPatternDestroy> wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT,
                                                                    FcTypeInteger, FC_WEIGHT_BOLD,
                                                                    static_cast<char*>(nullptr)));
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Owned<FcPattern*, FcPatternDestroy> match(FcFontMatch(installed.get(), wanted.get(), &result));

    FcChar8* file = nullptr;
    int index = 0;
    FT_Face face = nullptr;
    // The path belongs to `match`, so the file is opened while that is still alive.
    if (match && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch) {
        // One file may hold several faces, and the index tells which; it stays 0 if the pattern
        // has none.
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        FT_New_Face(Library(), reinterpret_cast<const char*>(file), index, &face);
    }
    // Fontconfig answers with a substitute when the family is absent, so only the name of the
    // opened face shows it. The substitute is still used.
    if (!face || !face->family_name || !std::string_view(face->family_name).starts_with(family)) {
        Log::Warning("The font {} is not installed", family);
    }
    return face;
}

class Typeface {
public:
    static Typeface& Of(uint16_t id) {
        Library();  // made before the faces, so that it is freed after them
        static std::array<std::optional<Typeface>, kFaceCount> faces;
        // A face that failed to open fills its slot too, so it is neither tried nor logged again.
        return faces[id] ? *faces[id] : faces[id].emplace(id);
    }

    explicit Typeface(uint16_t id) : mId(id), mFace(OpenBoldFace(kFamilies[id])) {}

    Glyph Find(char32_t character) {
        // Characters the face lacks are remembered as well, with index 0.
        const auto [entry, isNew] = mGlyphs.try_emplace(character, Glyph{mId});
        if (isNew && mFace && FT_IS_SCALABLE(mFace)) {
            Glyph& glyph = entry->second;
            glyph.Index = FT_Get_Char_Index(mFace.get(), character);
            FT_Fixed advance = 0;
            // Unscaled, the advance is in the font's design units. 600 of 1000 units to the em
            // gives 0.6, or 18 pixels at size 30.
            FT_Get_Advance(mFace.get(), glyph.Index, FT_LOAD_NO_SCALE, &advance);
            glyph.Advance = float(advance) / mFace->units_per_EM;
        }
        return entry->second;
    }

    /// Unhinted, because the result is drawn at sizes other than this one. Null if it can't be read.
    FT_Glyph LoadShape(uint16_t index, int size) {
        FT_Glyph shape = nullptr;
        // One face serves all sizes, so the size is set before each load.
        if (mFace && FT_Set_Pixel_Sizes(mFace.get(), 0, size) == 0 &&
            FT_Load_Glyph(mFace.get(), index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
            // Copies the shape out of the face's slot, which the next load overwrites. The caller
            // must free the copy.
            FT_Get_Glyph(mFace->glyph, &shape);
        }
        return shape;
    }

private:
    uint16_t mId;
    Owned<FT_Face, FT_Done_Face> mFace;
    std::unordered_map<char32_t, Glyph> mGlyphs;
};

/// Replaces the shape with one that reaches `pixels` further out.
void Grow(FT_Glyph& shape, float pixels) {
    FT_Stroker made = nullptr;
    // Without a stroker the shape stays as it was, and is drawn with no outline.
    if (FT_Stroker_New(Library(), &made) != 0) return;
    const Owned<FT_Stroker, FT_Stroker_Done> stroker(made);
    FT_Stroker_Set(made, std::lround(pixels * kUnitsPerPixel), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, made, /*inside=*/false, /*destroy=*/true);
}

}  // namespace

Glyph Font::Find(char32_t character, ELanguage language) {
    const Glyph latin = Typeface::Of(kLatin).Find(character);
    // The regional face is opened only once a character is missing from the Latin one. If it lacks
    // the character too, the result is its own box.
    return latin.IsMissing() ? Typeface::Of(RegionalFace(language)).Find(character) : latin;
}

GlyphBitmap Font::Rasterize(Glyph glyph, int size, float outline) {
    FT_Glyph shape = Typeface::Of(glyph.Face).LoadShape(glyph.Index, size);
    if (!shape) return {};
    if (outline > 0) Grow(shape, outline);
    const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    // Rendering replaces the shape and frees the old one, so ownership is taken only afterwards.
    // It covers a failed rendering too, when the pointer still holds the outline.
    const Owned<FT_Glyph, FT_Done_Glyph> owner(shape);
    if (!drawn) return {};

    const auto& picture = *reinterpret_cast<FT_BitmapGlyph>(shape);
    GlyphBitmap bitmap{{picture.bitmap.width, picture.bitmap.rows}, {picture.left, picture.top}};
    for (int y = 0; y < bitmap.Size.y; ++y) {
        // Rows in FreeType's buffer may be padded, so they are found by pitch and copied one by
        // one.
        const uint8_t* row = picture.bitmap.buffer + y * picture.bitmap.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), row, row + bitmap.Size.x);
    }
    return bitmap;
}

}  // namespace brisolet::ui
