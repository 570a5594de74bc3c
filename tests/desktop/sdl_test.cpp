/*
 * Drives the SDL sides of input, drawing and sound without a display or a loudspeaker. Input
 * events are made by hand and read back through the engine's Input after BeginFrame; drawing goes
 * to an offscreen window and is judged by single pixels of the frame read back. The sound tests
 * select SDL's dummy driver before they create SdlAudio, then ask SDL_mixer itself what is
 * playing. The audio port is shared by the whole process, so the test that provides it also
 * withdraws it.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "desktop/window/sdl_audio.h"
#include "desktop/window/sdl_input.h"
#include "desktop/window/sdl_renderer.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/screen.h"
#include "engine/engine.h"
#include "engine/input.h"

namespace brisolet {
namespace {

TEST(SdlInput, TheMouseAndFingersShareFourTouchesInScreenPixels) {
    const Vec2 windowSize(500, 250);
    // The screen has twice the window's size and counts y from the bottom. The mouse at (125, 0)
    // in the window is therefore (250, 500) on the screen, and a finger at (0.5, 1) of the window
    // is (500, 0).
    Screen::Resize(windowSize * 2.0f);
    const auto window = SdlWindow::OpenOffscreen(windowSize);
    SdlInput input;
    const auto finger = [&](Uint32 type, SDL_FingerID id) {
        input.Take({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = 0.5f, .y = 1}}, windowSize);
    };
    // The right button must not become a touch, or it would take one of the four places.
    input.Take({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}}, windowSize);
    input.Take({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 125, .y = 0}}, windowSize);
    // The left button holds the first place and 71, 72 and 73 take the rest, so 74 finds none.
    for (const SDL_FingerID id : {71, 72, 73, 74}) finger(SDL_FINGERDOWN, id);
    Input::BeginFrame();
    ASSERT_EQ(Input::Touches().size(), 4u);
    EXPECT_EQ(Input::Touches()[0].Position, Vec2(250, 500));
    EXPECT_EQ(Input::Touches()[3].Position, Vec2(500, 0));

    // Lifting 74 must end nothing, as it never had a place; 72 has number 2, after the mouse's 0
    // and 71's 1.
    finger(SDL_FINGERUP, 74);
    finger(SDL_FINGERUP, 72);
    Input::BeginFrame();
    for (const Touch& touch : Input::Touches()) EXPECT_EQ(touch.Phase == ETouchPhase::Ended, touch.FingerId == 2);
}

/// A square over the whole of an 8x8 frame, in one colour.
struct WholeSquare {
    explicit WholeSquare(glm::u8vec4 colour)
        : Corners{{{{0, 0}, colour, {0, 0}},
                   {{8, 0}, colour, {1, 0}},
                   {{8, 8}, colour, {1, 1}},
                   {{0, 8}, colour, {0, 1}}}} {}

    /// The call points into this square, which must outlive it.
    DrawCall Call(TextureId texture, std::optional<Rect> clip) const { return {texture, clip, Corners, kIndices}; }

    // Two triangles that share the diagonal from the first corner to the third.
    static constexpr std::array kIndices{0, 1, 2, 0, 2, 3};
    std::array<Vertex, 4> Corners;
};

/// The frame's pixel as 0xRRGGBB.
int PixelAt(const Image& frame, int x, int y) {
    // Pixels lie row by row, four bytes each: (7, 0) starts at byte 28. A frame that is too small
    // makes at() throw.
    const uint8_t* pixel = &frame.Pixels.at(size_t(y * frame.Width + x) * 4);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

TEST(SdlRenderer, DrawsTintedClippedAndUpdatedTextures) {
    SdlRenderer renderer(SdlWindow::OpenOffscreen({8, 8}));
    Image image{2, 2, std::vector<uint8_t>(16, 255)};
    const TextureId texture = renderer.CreateTexture(image);
    // Byte 12 is the red of the last of the four pixels, which turns from white to cyan. The area
    // from (1, 1) to (2, 2) covers just that pixel.
    image.Pixels[12] = 0;
    renderer.UpdateTexture(texture, image, {{1, 1}, {2, 2}});

    const WholeSquare yellow({255, 255, 0, 255});
    // The first call is clipped to the right half. The second has an empty clip, which must draw
    // nothing, unlike a missing clip, or the blue at (0, 0) would not be sure to last.
    const DrawCall calls[] = {yellow.Call(texture, Rect{{4, 0}, {8, 8}}), yellow.Call(0, Rect())};
    renderer.Draw(Rgb(0x0000ff), calls);

    const Image frame = renderer.ReadFrame();
    const auto at = [&](int x, int y) { return PixelAt(frame, x, y); };
    EXPECT_EQ(at(0, 0), 0x0000ff);
    EXPECT_EQ(at(7, 0), 0xffff00);
    // Cyan times the yellow tint leaves green alone: (0, 255, 255) by (255, 255, 0).
    EXPECT_EQ(at(7, 7), 0x00ff00);
}

TEST(SdlRenderer, FillsATextureBandByBand) {
    SdlRenderer renderer(SdlWindow::OpenOffscreen({8, 8}));
    const auto band = [](int rows, uint32_t rgb) {
        Image image{2, rows, {}};
        for (int i = 0; i < 2 * rows; ++i)
            image.Pixels.insert(image.Pixels.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255});
        return image;
    };
    // Four texture rows over eight frame rows make two each, so y = 2 shows row 1, the last red
    // one, and y = 5 shows row 2, the first green one.
    const TextureId texture = renderer.CreateTexture(2, 4);
    renderer.WriteRows(texture, band(2, 0xff0000), 0);
    renderer.WriteRows(texture, band(3, 0x00ff00), 2);  // the row beyond the bottom is left out
    // Were this band or the next one moved into the texture, the red at (0, 0) would be lost.
    renderer.WriteRows(texture, band(1, 0xffffff), -1);
    renderer.WriteRows(texture, Image{1, 1, {0, 0, 0, 255}}, 0);  // too narrow

    const WholeSquare white(glm::u8vec4(255));
    const DrawCall calls[] = {white.Call(texture, std::nullopt)};
    renderer.Draw(Rgb(0x0000ff), calls);
    const Image frame = renderer.ReadFrame();
    const auto at = [&](int x, int y) { return PixelAt(frame, x, y); };
    EXPECT_EQ(at(0, 0), 0xff0000);
    EXPECT_EQ(at(7, 2), 0xff0000);
    EXPECT_EQ(at(0, 5), 0x00ff00);
    EXPECT_EQ(at(7, 7), 0x00ff00);
}

/// A minute of 8-bit silence as a WAV file.
std::shared_ptr<const Sound> Silence() {
    constexpr uint32_t kRate = 8000;
    constexpr uint32_t kLength = 60 * kRate;
    // Copies the number's bytes as they lie in memory, which is the order WAV wants on a
    // little-endian machine only.
    const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // Each of the two long constants packs a pair of 16-bit fields, the low half first: PCM and
    // one channel, then one byte a frame and 8 bits a sample. One byte a sample also makes the
    // byte rate equal to kRate.
    const std::string format = word(16) + word(0x0001'0001) + word(kRate) + word(kRate) + word(0x0008'0001);
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data
    // header, 36 in all, plus the samples. Unsigned 8-bit sound rests at 0x80, not at 0.
    return std::make_shared<Sound>("Silence", "RIFF" + word(36 + kLength) + "WAVEfmt " + format + "data" +
                                                  word(kLength) + std::string(kLength, '\x80'));
}

TEST(SdlAudio, ASourceOwnsItsVoiceAndEndsItWithItself) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    auto& audio = Port<Audio>::Provide<SdlAudio>();
    const auto sound = Silence();
    const VoiceId ended = audio.Play(sound, {});
    audio.Stop(ended);

    auto& source = Object::Create("Radio").Add<AudioSource>();
    source.SetClip(sound);
    source.Play();
    source.SetVolume(0.5f);
    // A voice that has ended must stay ended: its id may not reach the new sound, even if that
    // plays on the same channel.
    audio.Stop(ended);
    EXPECT_TRUE(source.IsPlaying());
    // A volume of -1 only asks. Half of SDL_mixer's 128 is 64.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);

    source.GetObject().Destroy();
    EXPECT_EQ(Mix_Playing(-1), 0);
    // The port goes after the engine, since a source ends its voice through it.
    Engine::Shutdown();
    Port<Audio>::Withdraw();
}

TEST(SdlAudio, PausedTheMixerStopsWakingAndClosesCleanly) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    // The callback is a plain C function pointer and can't capture, so the counter is static; it
    // is atomic because SDL mixes on a thread of its own.
    static std::atomic<int> mixes = 0;
    const auto mixesOver = [](std::chrono::milliseconds time) {
        const int before = mixes;
        std::this_thread::sleep_for(time);
        return mixes - before;
    };
    auto audio = std::make_unique<SdlAudio>();
    Mix_SetPostMix([](void*, Uint8*, int) { ++mixes; }, nullptr);
    constexpr auto kSeveralBuffers = std::chrono::milliseconds(150);
    EXPECT_GT(mixesOver(kSeveralBuffers), 0);

    audio->SetPaused(true);
    // Pausing twice must count once, as the single SetPaused(false) below has to bring the mixing
    // back.
    audio->SetPaused(true);
    mixesOver(kSeveralBuffers);  // a buffer may be under way
    EXPECT_EQ(mixesOver(kSeveralBuffers), 0);
    audio->SetPaused(false);
    EXPECT_GT(mixesOver(kSeveralBuffers), 0);

    audio->SetPaused(true);
    audio.reset();  // would wait for ever for a thread that waits for the lock
}

}  // namespace
}  // namespace brisolet
