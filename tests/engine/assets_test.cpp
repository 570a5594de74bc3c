/*
 * Checks archives, PNG decoding and asset lookup, then how sprite pages are decoded in the spare
 * time of frames. The first tests work on byte strings made in memory; the fixtures write files
 * into the Resources folder with BuildIn and then ask Assets for them. For page preparation,
 * sprites are queued by name, Frames runs the engine, and RowsRenderer records which rows have
 * reached each texture, which is how a test sees progress. SteppingClock lets a test decide how
 * much time a frame seems to use.
 */
#include "engine/assets/assets.h"

#include <png.h>

#include "engine/assets/bundle.h"
#include "engine/assets/packed.h"
#include "engine/assets/png.h"
#include "engine/audio/sound.h"
#include "engine/draw/texture.h"
#include "engine/engine_test.h"
#include "engine/ports/clock.h"
#include "engine/quiet_renderer.h"
#include "support/make_bundle.h"

namespace brisolet {
namespace {

class AssetsTest : public EngineTest {
protected:
    static void BuildIn(std::string_view name, std::string_view bytes) {
        ASSERT_FALSE(Port<Files>::Get().Write(PathIn(EFolder::Resources, name), bytes));
    }
};

TEST(Bundles, RefuseWhatIsDamagedOrHuge) {
    const std::string archive = MakeArchive({{"menu", "pancakes"}});
    EXPECT_EQ(*Bundle::Open(archive)->File("menu"), "pancakes");

    std::string altered = archive;
    // The text can be found because this entry is stored uncompressed. Changing one letter leaves
    // every size right but no longer fits the entry's checksum.
    altered[altered.find("pancakes")] = 'P';
    std::string huge = MakeArchive({{"menu", std::string(999, 'a')}}, ZIP_CM_DEFLATE);
    // A central directory record starts with PK\1\2 and holds the unpacked size in bytes 24 to 27,
    // lowest first. Putting 0x7f in byte 27 turns 999 (0x3e7) into 0x7f0003e7, so a tiny entry
    // claims about 2 GB.
    constexpr size_t kTopByteOfUnpackedSize = 27;
    huge[huge.find("PK\1\2") + kTopByteOfUnpackedSize] = 0x7f;
    for (const std::string& bytes : {std::string(), std::string("<html>"), archive.substr(0, 60), altered, huge}) {
        EXPECT_FALSE(Bundle::Open(bytes)) << bytes.size();
    }
    // These are the first 32 hex digits of the SHA-256 of "abc", half of the full digest.
    EXPECT_EQ(Bundle::HashOf("abc"), "ba7816bf8f01cfea414140de5dae2223");
}

/// A PNG file of one row in another colour type, written by the library's own simple writer.
std::string PngOf(uint32_t format, std::vector<uint8_t> pixels, int width) {
    png_image png{.version = PNG_IMAGE_VERSION, .width = png_uint_32(width), .height = 1, .format = format};
    // This is an upper bound to allocate by; the write call sets size to the bytes really used,
    // and the rest is cut off at the end.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr));
    return bytes.substr(0, size);
}

TEST(Png, EveryColourTypeBecomesRgba) {
    const Image rgba{2, 2, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40}};
    const struct {
        std::string File;
        std::vector<uint8_t> Expected;
    } cases[] = {
        {EncodePng(rgba), rgba.Pixels},
        {PngOf(PNG_FORMAT_GRAY, {0, 200}, 2), {0, 0, 0, 255, 200, 200, 200, 255}},
        {PngOf(PNG_FORMAT_GA, {90, 7}, 1), {90, 90, 90, 7}},
        {PngOf(PNG_FORMAT_RGB, {1, 2, 3}, 1), {1, 2, 3, 255}},
    };
    for (const auto& [file, expected] : cases) {
        const auto image = DecodePng(file);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->Width * image->Height * 4, int(expected.size()));
        EXPECT_EQ(image->Pixels, expected);
    }
}

TEST(Png, BandsFollowEachOtherDownThePicture) {
    Image whole{3, 5, {}};
    for (int i = 0; i < 4 * 3 * 5; ++i) whole.Pixels.push_back(uint8_t(i));
    const std::string file = EncodePng(whole);
    std::vector<std::pair<int, int>> bands;  // top, height
    std::vector<uint8_t> pixels;
    const auto start = [](int width, int height) {
        EXPECT_EQ(width, 3);
        EXPECT_EQ(height, 5);
    };
    const auto take = [&](Image& band, int top) {
        EXPECT_EQ(band.Width, 3);
        bands.emplace_back(top, band.Height);
        pixels.insert(pixels.end(), band.Pixels.begin(), band.Pixels.end());
    };
    ASSERT_TRUE(DecodePngInBands(file, 2, start, take));
    EXPECT_EQ(bands, (std::vector<std::pair<int, int>>{{0, 2}, {2, 2}, {4, 1}}));
    EXPECT_EQ(pixels, whole.Pixels);

    bands.clear();
    // The closing IEND chunk takes 12 bytes, so cutting 20 also damages the chunk before it. Bands
    // may already have been handed out by then, so the return value has to tell the caller that
    // the picture is incomplete.
    EXPECT_FALSE(DecodePngInBands(file.substr(0, file.size() - 20), 2, start, take));
}

TEST(Png, RefusesWhatIsDamagedOrTooLarge) {
    const std::string file = EncodePng({2, 2, std::vector<uint8_t>(16, 99)});
    std::string badHeader = file;
    // The width follows 8 bytes of signature, 4 of chunk length and 4 of chunk type, so it fills
    // bytes 16 to 19, highest first. Flipping the lowest bit of byte 18 turns 2 into 258.
    constexpr size_t kWidthByte = 18;
    badHeader[kWidthByte] ^= 1;  // the header's checksum no longer fits
    std::string huge = EncodePng({kLargestImageSide + 1, 1, std::vector<uint8_t>(4 * (kLargestImageSide + 1))});
    for (const std::string& bytes : {std::string(), std::string("\x89PNG"), file.substr(0, file.size() / 2),
                                     file.substr(0, 40), badHeader, huge}) {
        EXPECT_FALSE(DecodePng(bytes)) << bytes.size();
    }
}

TEST_F(AssetsTest, TheSceneBundleComesFirstAndOutlastsItsUnloading) {
    BuildIn("menu", "built in");
    BuildIn("Ui/Click.sound", "wav");
    BuildIn("../secret", "outside");
    const auto bundle =
        Bundle::Open(MakeArchive({{"menu", "bundled"},
                                  {"Diner.tree", "<Scene/>"},
                                  {"sprites", SpriteIndexLine({.Name = "stool", .Page = "a.png", .Size{3, 4}})}}));
    EXPECT_TRUE(Assets::FindPrefab("Diner", bundle.get()));
    EXPECT_FALSE(Assets::FindPrefab("Diner"));
    // With a bundle named in the call, a file that the bundle lacks is not looked for among the
    // built-in ones.
    EXPECT_FALSE(Assets::ReadFile("Ui/Click.sound", bundle.get()));
    EXPECT_FALSE(Assets::ReadFile("../secret"));

    Assets::SetSceneBundle(bundle.get());
    // The bundle is unloaded while it serves the scene, so the lookups below show that its entries
    // stay readable. The bundled "menu" wins over the built-in file of the same name, while the
    // sound, which the bundle lacks, is still found among the built-in files.
    bundle->Unload();
    EXPECT_EQ(Assets::ReadFile("menu"), "bundled");
    EXPECT_EQ(Assets::FindSound("Ui/Click")->Name(), "Ui/Click");
    EXPECT_EQ(Assets::FindSprite("stool")->Size, Vec2(3, 4));

    Assets::SetSceneBundle(nullptr);
    EXPECT_EQ(Assets::ReadFile("menu"), "built in");
    EXPECT_FALSE(Assets::FindSprite("stool"));
}

TEST_F(AssetsTest, ReleasingKeepsWhatIsHeld) {
    BuildIn("Held.tree", "<Object/>");
    BuildIn("Loose.tree", "<Object/>");
    BuildIn("sprites", SpriteIndexLine({.Name = "coin", .Page = "a.png"}));
    const auto held = Assets::FindPrefab("Held");
    const std::weak_ptr loose = Assets::FindPrefab("Loose");
    const std::weak_ptr page = Assets::FindSprite("coin")->Page;

    Assets::ReleaseUnused();
    EXPECT_EQ(Assets::FindPrefab("Held"), held);
    EXPECT_TRUE(loose.expired());
    EXPECT_FALSE(page.expired()) << "a frame is valid until the scene changes";

    // No scene bundle was set before, yet this call still counts as a scene change: the release
    // that follows now frees the page.
    Assets::SetSceneBundle(nullptr);
    Assets::ReleaseUnused();
    EXPECT_TRUE(page.expired());
}

/// Keeps each texture's pixels as they arrive, and notes which are destroyed.
class RowsRenderer final : public QuietRenderer {
public:
    TextureId CreateTexture(const Image& image) override {
        Textures.push_back(image);
        // Ids start at 1, so a texture lies at index id - 1. Destroyed textures stay in the list,
        // which keeps the later ids right.
        return TextureId(Textures.size());
    }
    TextureId CreateTexture(int width, int height) override { return CreateTexture(Image{width, height, {}}); }
    void WriteRows(TextureId id, const Image& rows, int top) override {
        Image& texture = Textures.at(id - 1);
        EXPECT_EQ(rows.Width, texture.Width);
        EXPECT_EQ(size_t(top) * texture.Width * 4, texture.Pixels.size()) << "bands arrive in order";
        texture.Pixels.insert(texture.Pixels.end(), rows.Pixels.begin(), rows.Pixels.end());
    }
    void DestroyTexture(TextureId id) override { Destroyed.push_back(id); }

    size_t RowsOf(TextureId id) const { return Textures.at(id - 1).Pixels.size() / 4 / Textures.at(id - 1).Width; }

    std::vector<Image> Textures;
    std::vector<TextureId> Destroyed;
};

/// Moves on by the same step each time it is read, as a frame's work would move it.
class SteppingClock final : public Clock {
public:
    explicit SteppingClock(Ticks step) : mStep(step) {}
    // Time passes only by being read, and the first reading is one step, not zero. A step of 0
    // makes the clock stand still.
    Ticks UtcNow() const override { return mNow += mStep; }
    Ticks UtcOffsetAt(Ticks) const override { return 0; }

private:
    Ticks mStep;
    mutable Ticks mNow = 0;
};

class PreparingPages : public AssetsTest {
protected:
    static constexpr int kBands = 12;
    static constexpr int kBandRows = 32;

    // EngineTest's constructor has already provided the files that BuildIn writes to. The page
    // b.png keeps only its first 200 bytes, enough for decoding to start and then fail.
    PreparingPages() : mRenderer(Port<Renderer>::Provide<RowsRenderer>()) {
        for (int i = 0; i < 2 * kBands * kBandRows * 4; ++i) mPage.Pixels.push_back(uint8_t(i * 7));
        BuildIn("a.png", EncodePng(mPage));
        BuildIn("b.png", EncodePng(mPage).substr(0, 200));
        BuildIn("sprites", SpriteIndexLine({.Name = "coin", .Page = "a.png"}) + "\n" +
                               SpriteIndexLine({.Name = "cup", .Page = "a.png"}) + "\n" +
                               SpriteIndexLine({.Name = "torn", .Page = "b.png"}));
    }
    ~PreparingPages() override { Port<Renderer>::Withdraw(); }

    static void Queue(std::vector<std::string> sprites) { Assets::PreparePagesOf(sprites); }

    Image mPage{2, kBands* kBandRows, {}};
    RowsRenderer& mRenderer;
};

TEST_F(PreparingPages, SpareTimeDecodesQueuedPagesAndDrawingFinishesThemAtOnce) {
    Queue({"coin", "cup", "nowhere"});
    Frames(1);
    ASSERT_EQ(mRenderer.Textures.size(), 1u) << "a page that two sprites share is queued once";
    const size_t early = mRenderer.RowsOf(1);
    EXPECT_GT(early, 0u);
    EXPECT_LT(early, size_t(mPage.Height)) << "a frame takes only a few bands";

    // The page has a texture by now but does not count as uploaded until its last band is in.
    // Upload decodes the remaining rows in one go, into the same texture 1.
    const auto& page = *Assets::FindSprite("coin")->Page;
    EXPECT_FALSE(page.IsUploaded());
    EXPECT_EQ(page.Upload(), 1u);
    EXPECT_EQ(mRenderer.Textures[0].Pixels, mPage.Pixels);

    Queue({"coin"});
    Frames(3);
    EXPECT_EQ(mRenderer.Textures.size(), 1u) << "nothing is decoded twice";
    EXPECT_TRUE(mRenderer.Destroyed.empty());
}

TEST_F(PreparingPages, TheQueueKeepsNoPage) {
    Queue({"coin"});
    // With the sprites dropped, only the queue could still own the page; as it does not, the
    // frames below find nothing to decode.
    Assets::SetSceneBundle(nullptr);
    Assets::ReleaseUnused();
    Frames(20);
    EXPECT_TRUE(mRenderer.Textures.empty());
}

TEST_F(PreparingPages, ADamagedPageBecomesAClearPixelWhenItsBandsFail) {
    Queue({"torn", "coin"});
    Frames(20);
    // Texture 1 is the torn page's partial one, texture 2 the clear pixel that replaces it, and
    // texture 3 the whole page of "coin".
    ASSERT_EQ(mRenderer.Textures.size(), 3u);
    EXPECT_EQ(mRenderer.Destroyed, std::vector<TextureId>{1}) << "the part that was decoded";
    EXPECT_EQ(mRenderer.Textures[1].Width, 1);
    EXPECT_EQ(mRenderer.RowsOf(3), size_t(mPage.Height)) << "the next page follows";
    EXPECT_EQ(mLog.Errors.size(), 1u);
}

TEST_F(PreparingPages, TheClockBoundsWhatAFrameTakes) {
    // The result is the total of rows so far, because the page goes on where the frame before
    // stopped. That is why slow is subtracted from the last result below.
    const auto rowsAfterAFrame = [&](Ticks clockStep) {
        Port<Clock>::Provide<SteppingClock>(clockStep);
        Queue({"coin"});
        Frames(1);
        Port<Clock>::Withdraw();
        return mRenderer.Textures.empty() ? 0 : mRenderer.RowsOf(1);
    };
    // Two readings lie 20 ms apart, more than the 16.7 ms of a whole frame at 60 per second.
    EXPECT_EQ(rowsAfterAFrame(20 * kTicksPerMillisecond), 0u) << "a busy frame has no time to spare";
    const size_t slow = rowsAfterAFrame(kTicksPerMillisecond);
    EXPECT_GT(slow, 0u);
    EXPECT_LT(slow, size_t(4 * kBandRows));
    const size_t still = rowsAfterAFrame(0) - slow;
    EXPECT_GT(still, slow) << "a clock that stands still within a frame gets more, but not all";
    EXPECT_LT(slow + still, size_t(mPage.Height));
}

}  // namespace
}  // namespace brisolet
