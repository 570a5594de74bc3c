#pragma once

#include "engine/core/random.h"
#include "engine/draw/drawable.h"

namespace brisolet {

/// Small sprites thrown from an object, in its local units. It starts afresh whenever it is shown.
class Particles final : public Drawable {
public:
    static void Describe(Schema& schema);

    void Restart();

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        float Size;
        float Angle;
        float Spin;
        float Age;
        float Life;
    };

    void OnEnable() override { Restart(); }
    void OnFrame() override;
    void BuildMesh(Mesh& mesh) override;
    void Emit();
    float Pick(Vec2 range) { return mRandom.Range(range.x, range.y); }

    std::string mSpriteName;
    int mBurst = 0;       ///< thrown at the start
    float mRate = 0;      ///< thrown each second
    float mDuration = 0;  ///< of the rate; 0 is for ever
    Vec2 mArea{0};        ///< size of the box that they start in
    // Each particle draws these from the range "least most".
    Vec2 mLife{1};
    Vec2 mSpeed{1};
    Vec2 mDirection{0, 360};  ///< degrees anticlockwise from the right
    Vec2 mSize{0.3f};         ///< width
    Vec2 mSpin{0};            ///< degrees a second
    float mGrowth = 1;        ///< size at the end of life, as a factor
    float mGravity = 0;
    float mDrag = 0;  ///< part of the speed lost each second
    bool mRealTime = false;

    RandomStream mRandom{0};
    std::vector<Particle> mParticles;
    float mAge = 0;
    float mOwed = 0;
};

}  // namespace brisolet
