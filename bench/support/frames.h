#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

#include "engine/engine.h"

namespace brisolet {

/// How often `operator new` has been called so far.
size_t AllocationCount();

/// Times whole frames up to the renderer, and reports their draw calls and allocations.
template <class BeforeFrame>
void MeasureFrames(benchmark::State& state, BeforeFrame beforeFrame) {
    const auto frame = [&] {
        beforeFrame();
        Engine::Step(1.0f / 60);
        return Engine::BuildDrawList().CallCount();
    };
    for (int warmUp = 0; warmUp < 10; ++warmUp) frame();

    const size_t allocationsBefore = AllocationCount();
    size_t mostCalls = 0;
    for ([[maybe_unused]] auto iteration : state) mostCalls = std::max(mostCalls, frame());
    const auto allocations = static_cast<double>(AllocationCount() - allocationsBefore);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = static_cast<double>(mostCalls);
}

inline void MeasureFrames(benchmark::State& state) {
    MeasureFrames(state, [] {});
}

}  // namespace brisolet
