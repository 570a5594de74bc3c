/*
 * Simulates short-lived sprites on the CPU. A restart throws the burst, then each frame emits what
 * the rate owes, moves the living, removes the dead and marks the mesh stale, so that `BuildMesh`
 * writes one quad for each particle left.
 */
#include "engine/draw/particles.h"

#include "engine/assets/assets.h"
#include "engine/core/time.h"

namespace brisolet {
namespace {

/// The last part of a particle's life, over which it fades.
constexpr float kFadeOut = 0.4f;
constexpr float kFadeIn = 0.08f;

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

REGISTER_COMPONENT(Particles);

void Particles::Describe(Schema& schema) {
    Drawable::Describe(schema);
    schema.Field("sprite", &Particles::mSpriteName, EReference::Sprite);
    schema.Field("burst", &Particles::mBurst);
    schema.Field("rate", &Particles::mRate);
    schema.Field("duration", &Particles::mDuration);
    schema.Field("area", &Particles::mArea);
    schema.Field("life", &Particles::mLife);
    schema.Field("speed", &Particles::mSpeed);
    schema.Field("direction", &Particles::mDirection);
    schema.Field("size", &Particles::mSize);
    schema.Field("spin", &Particles::mSpin);
    schema.Field("growth", &Particles::mGrowth);
    schema.Field("gravity", &Particles::mGravity);
    schema.Field("drag", &Particles::mDrag);
    schema.Field("realTime", &Particles::mRealTime);
}

void Particles::Restart() {
    static uint64_t restarts = 0;
    // The counter is shared by all emitters, so no two restarts get the same seed.
    mRandom = RandomStream(++restarts);
    mParticles.clear();
    mAge = 0;
    mOwed = 0;
    for (int i = 0; i < mBurst; ++i) Emit();
    MarkMeshStale();
}

void Particles::Emit() {
    Particle& particle = mParticles.emplace_back();
    particle.Position.x = mArea.x * mRandom.Range(-0.5f, 0.5f);
    particle.Position.y = mArea.y * mRandom.Range(-0.5f, 0.5f);
    particle.Velocity = Heading(Pick(mDirection));
    particle.Velocity *= Pick(mSpeed);
    particle.Size = Pick(mSize);
    particle.Spin = Pick(mSpin);
    particle.Angle = particle.Spin != 0 ? mRandom.Range(0.0f, 360.0f) : 0;
    // `BuildMesh` divides by the life, so it must stay above zero.
    particle.Life = std::max(Pick(mLife), 0.01f);
}

void Particles::OnFrame() {
    const float delta = mRealTime ? Time::RealDelta() : Time::Delta();
    mAge += delta;
    if (mDuration <= 0 || mAge < mDuration) mOwed += mRate * delta;
    // The fraction left over carries to later frames. At a rate of 20 and frames of 0.016 s, 0.32
    // is owed each time: the fourth frame reaches 1.28, emits one and keeps 0.28.
    for (; mOwed >= 1; --mOwed) Emit();
    if (mParticles.empty() || delta == 0) return;

    for (Particle& particle : mParticles) {
        particle.Velocity.y -= mGravity * delta;
        // The floor stops strong drag from reversing the motion: a drag of 20 over 0.1 s would
        // otherwise give a factor of -1.
        particle.Velocity *= std::max(0.0f, 1 - mDrag * delta);
        particle.Position += particle.Velocity * delta;
        particle.Angle += particle.Spin * delta;
        particle.Age += delta;
    }
    std::erase_if(mParticles, [](const Particle& particle) { return particle.Age >= particle.Life; });
    MarkMeshStale();
}

void Particles::BuildMesh(Mesh& mesh) {
    const SpriteFrame* frame = Assets::FindSprite(mSpriteName);
    if (!frame) return;
    mesh.Use(frame->Page);
    for (const Particle& particle : mParticles) {
        const float lived = particle.Age / particle.Life;
        // At 0.04 of its life a particle is half faded in, 0.04 / 0.08; at 0.8 it is half faded
        // out, 0.2 / 0.4.
        const float alpha = std::min({1.0f, lived / kFadeIn, (1 - lived) / kFadeOut});
        // Dividing by the width keeps the picture's shape: a 40 by 20 frame at size 0.3 becomes
        // 0.3 by 0.15 before growth.
        const Vec2 size = frame->Size / frame->Size.x * particle.Size * std::lerp(1.0f, mGrowth, lived);
        mesh.AddQuad(Rect::Around(Vec2(0), size), frame->Uv, GetColor() * Color(1, 1, 1, alpha));

        const Vec2 right = Heading(particle.Angle);
        // The quad was added round the origin, so its corners can be turned first and then moved
        // to the particle.
        for (Vec2& corner : std::span(mesh.Positions).last(4)) {
            corner = particle.Position + right * corner.x + Vec2(-right.y, right.x) * corner.y;
        }
    }
}

}  // namespace brisolet
