#include "scenes/scenes.h"
#include "support/frames.h"

namespace brisolet {
namespace {

void ScrollingMap(benchmark::State& state) {
    // A process has one game, and the benchmark is run more than once.
    static const FrameAction action = StageFullMap(OpenQuietSession());
    MeasureFrames(state, std::ref(action));
}
BENCHMARK(ScrollingMap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brisolet
