#include "scenes/scenes.h"
#include "support/frames.h"

namespace brisolet {
namespace {

void BusyLevel(benchmark::State& state) {
    // A process has one game, and the benchmark is run more than once.
    static const FrameAction action = StageBusyLevel(OpenQuietSession());
    MeasureFrames(state, std::ref(action));
}
BENCHMARK(BusyLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brisolet
