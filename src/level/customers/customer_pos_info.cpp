/*
 * Plays the effects at one seat: money animations that already hang under the marker, and combo
 * effects that are taken from a pool for each use.
 */
#include "level/customers/customer_pos_info.h"

#include "data/resources/pool_prefab_helper.h"
#include "engine/motion/animator.h"

namespace brisolet {
namespace {

constexpr std::string_view kMoneyState = "Money_Play";
constexpr float kComboEffectSeconds = 3;

// Null at any missing link, so a marker without effects is allowed.
Animator* EffectUnder(const Object* holder) {
    const Object* effect = holder ? holder->Child(0) : nullptr;
    return effect ? effect->Get<Animator>() : nullptr;
}

void PlayMoney(Handle<Animator> effect) {
    if (!effect) return;
    // Checked first, so that a model lacking the state logs an error instead of being asked to
    // play it.
    if (!effect->HasState(kMoneyState)) return Log::Error("CustomerPosInfo: [{0}]找不到动画", kMoneyState);
    effect->CrossFade(kMoneyState);
}

void PlayCombo(std::string_view effect, Vec3 position) {
    // The despawn is ordered at once but takes effect after 3 seconds.
    PoolPrefabHelper::DespawnPrefab(PoolPrefabHelper::SpawnPrefab(effect, position), kComboEffectSeconds);
}

}  // namespace

REGISTER_COMPONENT(CustomerPosInfo);

void CustomerPosInfo::OnCreate() {
    mAnimatorSmall = EffectUnder(GetObject().Child(0));
    mAnimatorBig = EffectUnder(GetObject().Child(1));
}

void CustomerPosInfo::PlayMoneySmall() {
    PlayMoney(mAnimatorSmall);
}

void CustomerPosInfo::PlayMoneyBig() {
    PlayMoney(mAnimatorBig);
}

void CustomerPosInfo::PlayCombo4() {
    PlayCombo("Sing_04", Position());
}

void CustomerPosInfo::PlayCombo5() {
    PlayCombo("Sing_06", Position());
}

}  // namespace brisolet
