// brisolet-fuzz TARGET CORPUS [LIBFUZZER OPTION]..., or --list for the targets.

#include <filesystem>
#include <fstream>

#include "data/player/save_helper.h"
#include "drive/window_sample.h"
#include "engine/core/log.h"
#include "soak/fuzz/targets.h"

using namespace brisolet;

extern "C" {

int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*test)(const uint8_t* data, size_t size));

// GCC's coverage calls a function in each basic block, where libFuzzer wants counters.
[[gnu::section("__libfuzzer_extra_counters"), gnu::used]] uint8_t gBlockCounters[1 << 16];

// The coverage interface gives these their names.
// NOLINTBEGIN(bugprone-reserved-identifier)
[[gnu::no_sanitize_address]] void __wrap___sanitizer_cov_trace_pc() {
    ++gBlockCounters[reinterpret_cast<uintptr_t>(__builtin_return_address(0)) / 4 % std::size(gBlockCounters)];
}
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}
// NOLINTEND(bugprone-reserved-identifier)
}

namespace {

const FuzzTarget* gTarget = nullptr;
drive::Session* gGame = nullptr;

void StartGameIn(const std::string& home) {
    drive::SessionOptions options;
    options.Launch.Home = home;
    options.Launch.Overrides = {"log.level=error", "sdk.payment=silent"};
    gGame = new drive::Session(options);
    gGame->Start();
    drive::FinishStartUp(*gGame);
    // Neither the session's copy of the log nor the disk could keep up.
    Log::SetListener({});
    SaveHelper::ReadError = true;
}

void WriteSamplesTo(const std::string& corpus) {
    std::filesystem::create_directories(corpus);
    int number = 0;
    for (const std::string& sample : gTarget->Samples()) {
        std::ofstream(fmt::format("{}/sample-{}", corpus, ++number), std::ios::binary) << sample;
    }
}

int Feed(const uint8_t* data, size_t size) {
    gTarget->Feed(*gGame, {reinterpret_cast<const char*>(data), size});
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view name = argc > 1 ? argv[1] : "";
    for (const FuzzTarget& target : FuzzTarget::All()) {
        if (name == "--list") fmt::print("{}\n", target.Name);
        if (name == target.Name) gTarget = &target;
    }
    if (name == "--list") return EXIT_SUCCESS;
    if (!gTarget || argc < 3) {
        fmt::print(stderr, "usage: brisolet-fuzz TARGET CORPUS [LIBFUZZER OPTION]... | --list\n");
        return EXIT_FAILURE;
    }
    StartGameIn(std::string(argv[2]) + ".home");
    WriteSamplesTo(argv[2]);

    argv[1] = argv[0];
    --argc, ++argv;
    return LLVMFuzzerRunDriver(&argc, &argv, Feed);
}
