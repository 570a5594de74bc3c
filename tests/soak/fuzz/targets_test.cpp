/*
 * Runs every fuzz target on its own samples, whole and damaged, so that the readers are tried in
 * an ordinary test run, without libFuzzer.
 */
#include "soak/fuzz/targets.h"

#include "engine/core/random.h"
#include "support/game_test.h"

namespace brisolet {
namespace {

class Readers : public GameTest {
protected:
    Readers() { Do("wait LoginWnd/AnchorBottom/ButtonStart"); }
    // Refusing an input is logged as an error.
    void TearDown() override {
        Game().ExpectError("");
        GameTest::TearDown();
    }
};

TEST_F(Readers, TakeSoundInputsAndSurviveDamagedOnes) {
    constexpr int kDamagesPerSample = 60;
    // The fixed seed repeats the same damages in each run.
    RandomStream random(1);
    for (const FuzzTarget& target : FuzzTarget::All()) {
        SCOPED_TRACE(target.Name);
        EXPECT_FALSE(target.Feed(Game(), "\xff"));
        for (const std::string& sample : target.Samples()) {
            EXPECT_TRUE(target.Feed(Game(), sample)) << sample;
            for (int damage = 0; damage < kDamagesPerSample; ++damage) {
                std::string input = sample;
                const int at = random.Range(0, int(input.size()));
                input[at] = char(random.Range(0, 256));
                // Damages 0, 4, 8 and so on also cut the input just before the changed byte, which
                // leaves it empty when `at` is 0.
                if (damage % 4 == 0) input.resize(at);
                EXPECT_NO_THROW(target.Feed(Game(), input));
            }
        }
    }
}

}  // namespace
}  // namespace brisolet
