/*
 * Measures the engine's own frame cost on a scene built from plain objects, with no game on top.
 * The scene is made once per run, then `MeasureFrames` steps it, and each step calls `OnFrame` on
 * the moving sprites. The engine is shut down at the end because the benchmark library may call
 * the function again, and that run builds its own camera and groups.
 */
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "support/frames.h"

namespace brisolet {
namespace {

class Wanderer final : public Component {
    void OnFrame() override {
        const Vec3 position = GetObject().LocalPosition();
        // The direction follows the side the object is on instead of being flipped, so one that is
        // still past 8 on the next frame keeps heading back.
        if (std::abs(position.x) > 8) mSpeed = position.x > 0 ? -1 : 1;
        GetObject().SetLocalPosition(position + Vec3(mSpeed * Time::Delta(), 0, 0));
    }

    float mSpeed = 1;
};

/// 1,000 objects in 100 groups; 400 of them are moving sprites at mixed depths.
void FrameOfMovingSprites(benchmark::State& state) {
    Object::Create("Main Camera").Add<Camera>();
    const SpriteFrame frame{.Page = std::make_shared<Texture>(Image{}), .Size = {64, 64}};
    for (int i = 0; i < 100; ++i) {
        Object& group = Object::Create("Group");
        for (int j = 0; j < 9; ++j) {
            Object& object = Object::Create("Member", &group);
            // Members 4 to 8 stay bare objects.
            if (j >= 4) continue;
            object.SetLocalPosition({Random::Range(-8.0f, 8.0f), Random::Range(-4.5f, 4.5f), 0});
            object.SetDepth(Random::Range(0, 10));
            object.Add<SpriteRenderer>().SetFrame(frame);
            object.Add<Wanderer>();
        }
    }
    MeasureFrames(state);
    Engine::Shutdown();
}
BENCHMARK(FrameOfMovingSprites)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brisolet
