#include "engine/assets/assets.h"

#include <png.h>

#include "engine/assets/bundle.h"
#include "engine/assets/packed.h"
#include "engine/assets/png.h"
#include "engine/audio/sound.h"
#include "engine/draw/texture.h"
#include "engine/engine_test.h"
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
    altered[altered.find("pancakes")] = 'P';
    std::string huge = MakeArchive({{"menu", std::string(999, 'a')}}, ZIP_CM_DEFLATE);
    constexpr size_t kTopByteOfUnpackedSize = 27;
    huge[huge.find("PK\1\2") + kTopByteOfUnpackedSize] = 0x7f;
    for (const std::string& bytes : {std::string(), std::string("<html>"), archive.substr(0, 60), altered, huge}) {
        EXPECT_FALSE(Bundle::Open(bytes)) << bytes.size();
    }
    EXPECT_EQ(Bundle::HashOf("abc"), "ba7816bf8f01cfea414140de5dae2223");
}

/// A PNG file of one row in another colour type, written by the library's own simple writer.
std::string PngOf(uint32_t format, std::vector<uint8_t> pixels, int width) {
    png_image png{.version = PNG_IMAGE_VERSION, .width = png_uint_32(width), .height = 1, .format = format};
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
    EXPECT_FALSE(DecodePngInBands(file.substr(0, file.size() - 20), 2, start, take));
}

TEST(Png, RefusesWhatIsDamagedOrTooLarge) {
    const std::string file = EncodePng({2, 2, std::vector<uint8_t>(16, 99)});
    std::string badHeader = file;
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
    EXPECT_FALSE(Assets::ReadFile("Ui/Click.sound", bundle.get()));
    EXPECT_FALSE(Assets::ReadFile("../secret"));

    Assets::SetSceneBundle(bundle.get());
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

    Assets::SetSceneBundle(nullptr);
    Assets::ReleaseUnused();
    EXPECT_TRUE(page.expired());
}

}  // namespace
}  // namespace brisolet
