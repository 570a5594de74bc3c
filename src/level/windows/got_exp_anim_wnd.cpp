/*
 * Plays bursts of copied icons: each fades in while it drifts to a random spot near the start,
 * rests, flies to the end point and turns invisible. Burst clears the icons of the previous burst
 * and schedules one Launch per icon, and each Launch chains its own tweens. The two kinds of icon
 * have separate parents, so a burst of one does not clear the other.
 */
#include "level/windows/got_exp_anim_wnd.h"

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/draw/camera.h"
#include "engine/motion/tween.h"
#include "ui/objects.h"
#include "ui/sound.h"

namespace brisolet {
namespace {

constexpr float kGapSeconds = 0.05f;
constexpr float kMoveSeconds = 0.5f;
/// How long the icons rest, less the time that they all take to appear.
constexpr float kRestSeconds = 1;
constexpr int kScatterPixels = 100;

// The offset is added in screen pixels and converted back, so the scatter does not depend on the
// units of the UI's world.
Vec3 Scattered(Vec3 point) {
    const Camera& camera = *Camera::Ui();
    const int x = Random::Range(-kScatterPixels, kScatterPixels);
    const int y = Random::Range(-kScatterPixels, kScatterPixels);
    return camera.ScreenToWorld(camera.WorldToScreen(point) + Vec2(x, y));
}

void FlyOff(Object& icon, Vec3 end) {
    // The icon is only made invisible; it stays active, which is how the next Burst finds and
    // destroys it.
    Tween::Move(icon, end, kMoveSeconds).SetEase(EEase::OutCirc).OnComplete([&icon] { icon.SetOpacity(0); });
}

void Launch(const Object& original, Vec3 begin, Vec3 end, float rest) {
    Object& icon = ui::AddChild(*original.Parent(), original);
    icon.SetActive(true);
    icon.SetPosition(begin);
    icon.SetOpacity(0);
    // The spot is drawn once, in the capture, and not anew at each step.
    const auto appear = [&icon, spot = Scattered(begin)](float share) {
        icon.SetOpacity(share);
        // Mixes from the present position, not from the start, so the icon closes in faster than
        // the share grows: steps at 0.5 and then 0.75 cover 0.875 of the way. At 1 it is exactly
        // on the spot.
        icon.SetPosition(glm::mix(icon.Position(), spot, share));
    };
    Tween::Value(&icon, 0, 1, kMoveSeconds, appear).SetEase(EEase::OutCirc).OnComplete([&icon, end, rest] {
        Tween::AfterRealTime(&icon, rest, [&icon, end] { FlyOff(icon, end); });
    });
}

}  // namespace

void GotExpAnimWnd::OnCreate() {
    mAnimExpParent = Find("AnimExpParent");
    mSpriteExpControl = mAnimExpParent->Find("SpriteControl");
    mAnimGoldParent = Find("AnimGoldParent");
    mSpriteGoldControl = mAnimGoldParent->Find("SpriteControl");
    // The originals have to be inactive, because Burst destroys the active children of their
    // parent and would otherwise lose its template.
    mSpriteExpControl->SetActive(false);
    mSpriteGoldControl->SetActive(false);
    auidoClipMoney = Assets::FindSound("gotmoney");
}

void GotExpAnimWnd::Burst(Object& original, Vec3 begin, Vec3 end, int count) const {
    ui::PlaySound(auidoClipMoney);
    for (Object* earlier : original.Parent()->Children()) {
        if (earlier->IsActiveSelf()) earlier->Destroy();
    }
    // Ten icons take 0.5 s to appear and rest 0.5 s; from 20 on the rest is 0. All share the same
    // rest, so they leave in the order and rhythm in which they came.
    const float rest = std::max(kRestSeconds - static_cast<float>(count) * kGapSeconds, 0.0f);
    for (int i = 0; i < count; ++i) {
        Tween::AfterRealTime(&original, static_cast<float>(i) * kGapSeconds,
                             [&original, begin, end, rest] { Launch(original, begin, end, rest); });
    }
}

}  // namespace brisolet
