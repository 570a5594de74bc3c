/*
 * Packs tunes and sox recipes, then decodes the packed sounds again to measure their length and
 * peak. Nothing is compared byte for byte, so the limits leave room for what encoding changes.
 */
#include "pack/audio/waveform.h"
#include "tools/pack_test.h"

namespace brisolet::pack {
namespace {

class PackedAudio : public PackTest {
protected:
    Waveform Heard(const std::string& name, const std::string& format) const {
        // The file gets the format as its extension, by which sox picks the decoder. The result is
        // one channel of bare floats, and the next call overwrites it.
        const std::string file = mScratch / ("sound." + format);
        WriteBytes(file, Resource(name + ".sound"));
        EXPECT_TRUE(RunProgram({"sox", file, "-c", "1", mScratch / "sound.f32"}).Succeeded);
        return Waveform::Read(mScratch / "sound.f32", 1);
    }
};

TEST_F(PackedAudio, ALoopLastsItsBarsAndItsEndRingsIntoItsStart) {
    ASSERT_EQ(PackOnly({{"audio/music/Ring.abc",
                         "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 11\nz4|\nQ:1/4=240\nz3c|"},
                        {"audio/music/Rest.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nV:1\ncz3|z4|\nV:2\nEz3|z4|"}}),
              "");
    // Two bars of four beats at 120 a minute last 4 s, though the notes end after the first beat.
    EXPECT_EQ(Heard("Rest", "ogg").Samples.size(), 4u * kSampleRate);
    Waveform ring = Heard("Ring", "ogg");
    // The first bar takes 2 s and the second, at double tempo, 1 s.
    EXPECT_NEAR(ring.Samples.size(), 3 * kSampleRate, 0.001 * kSampleRate);
    EXPECT_LT(ring.Peak(), 1);
    // The score starts with a rest, so what sounds in the first 0.05 s is the tail of the last
    // note.
    ring.Samples.resize(ring.SamplesIn(0.05));
    EXPECT_GT(ring.Peak(), 0.05f);
}

TEST_F(PackedAudio, EffectsAreMixedAndBroughtToOneLoudness) {
    ASSERT_EQ(PackOnly({{"audio/effects/a.sfx",
                         "# Tones\n"
                         "Loud: synth 0.2 sine 440\n"
                         "Ui/Faint: synth 0.2 sine 440 vol 0.01\n"
                         "Half -6dB: synth 0.2 sine 440\n"
                         "Pair +30dB: synth 0.2 sine 440\n  | synth 0.4 sine 660 pad 0.1 1\n"},
                        {"audio/effects/Ui/Win.abc", "X:1\nM:4/4\nL:1/8\nQ:1/4=200\nK:C\nceg"}}),
              "");
    const float loud = Heard("Loud", "wav").Peak();
    // The recipe's own volume of 0.01 is evened out. A level after the name does count: -6 dB is
    // about half.
    EXPECT_NEAR(Heard("Ui/Faint", "wav").Peak(), loud, 0.005);
    EXPECT_NEAR(Heard("Half", "wav").Peak(), loud / 2, 0.005);
    // 30 dB would be a factor of about 32, yet the peak stays below full scale.
    EXPECT_LT(Heard("Pair", "wav").Peak(), 0.9);
    // The second layer is 0.1 s of silence, 0.4 s of tone and 1 s of silence, of which the last is
    // cut off.
    EXPECT_NEAR(Heard("Pair", "wav").Samples.size(), 0.5 * kSampleRate, 10);
    EXPECT_GT(Heard("Ui/Win", "wav").Peak(), loud / 2);
}

TEST_F(PackedAudio, MistakesNameTheirLine) {
    const auto recipe = [](std::string line) { return FileSet{{"audio/effects/a.sfx", '\n' + line}}; };
    ExpectRefused({
        {recipe("Beep synth 1 sine 440"), "audio/effects/a.sfx:2: expected"},
        {recipe("../Beep: synth 1 sine 440"), "audio/effects/a.sfx:2: expected"},
        {recipe("Beep: synth sine 440"), "audio/effects/a.sfx:2: a layer starts with"},
        {recipe("Beep: synth 1 sine 440 fade never"), "audio/effects/a.sfx:2: sox"},
        {recipe("Beep: synth 1 sine 440 vol 0"), "audio/effects/a.sfx:2: this is silent"},
        {{{"audio/music/A.abc", "X:1\nM:4/4\nL:1/4\nK:C\ncdef|\ncde|cdef|"}}, "audio/music/A.abc:6: Track 0 Bar"},
        {{{"audio/music/A.abc", "cdef"}}, "audio/music/A.abc:2: No tune"},
    });
}

}  // namespace
}  // namespace brisolet::pack
