/*
 * Gives each engine test files in memory, a main camera and a captured log, advances the engine in
 * steps of 1/60 second and shuts it down afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"
#include "support/memory_ports.h"

namespace brisolet {

/// An empty scene with a main camera.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        Port<Files>::Provide<MemoryFiles>();
        Object::Create("Main Camera").Add<Camera>();
    }
    ~EngineTest() override { Engine::Shutdown(); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Step(1.0f / 60);
    }
    // Rounds to whole frames: 0.99 seconds gives 59.
    static void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    LogCapture mLog;
};

}  // namespace brisolet
