/*
 * Ties scene objects to the kitchen logic. MachineInfo makes and owns a Machine, forwards the
 * first frame and the presses to it, and can give it a box on the HUD that follows it.
 * MachineLvInfo plays the working animation of one level's look.
 */
#include "level/kitchen/machine_info.h"

#include "engine/motion/animator.h"
#include "level/kitchen/machine.h"
#include "shell/window/window_root.h"
#include "ui/layout/follow_target.h"
#include "ui/objects.h"

namespace brisolet {
namespace {

/// The length of a working animation at speed 1.
constexpr float kUseSeconds = 7;
constexpr float kBlendSeconds = 0.5f;

}  // namespace

void MachineLvInfo::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("MachineLv", &MachineLvInfo::MachineLv);
}
REGISTER_COMPONENT(MachineLvInfo);

void MachineLvInfo::OnCreate() {
    mAnimator = Get<Animator>();
}

void MachineLvInfo::AnimatorUse(int idx, bool drinkMachine, float seconds) {
    // The copies of a drink machine are told apart by index, so mPlayIdx records whose animation
    // runs. Other machines use 0.
    const int play = drinkMachine ? idx : 0;
    if (!mAnimator || play == mPlayIdx) return;
    const bool wasIdle = std::exchange(mPlayIdx, play) == kIdle;
    const std::string_view state = play == 0 ? "Use" : play == 1 ? "UseB" : "UseC";
    if (!mAnimator->HasState(state)) return;
    mAnimator->CrossFade(state, wasIdle ? 0 : kBlendSeconds);
    // For 3.5 seconds the speed is 2, and for 14 it is 0.5. A time of 0 leaves the speed alone and
    // avoids the division.
    if (seconds > 0) mAnimator->Speed = kUseSeconds / seconds;
}

void MachineLvInfo::AnimatorNoUse(int idx, bool drinkMachine) {
    // If copy 1 has taken over from copy 0, the end of copy 0's work changes nothing.
    if (!mAnimator || mPlayIdx != (drinkMachine ? idx : 0)) return;
    mAnimator->CrossFade("NoUse", drinkMachine ? kBlendSeconds : 0);
    mPlayIdx = kIdle;
}

void MachineInfo::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("MachineId", &MachineInfo::MachineId);
    schema.Field("Num", &MachineInfo::Num);
    schema.Field("IsForceCook", &MachineInfo::IsForceCook);
}
REGISTER_COMPONENT(MachineInfo);

// Both are defined here because the unique_ptr member needs the complete Machine type, which the
// header only declares.
MachineInfo::MachineInfo() = default;
MachineInfo::~MachineInfo() = default;

void MachineInfo::Init() {
    Machine = std::make_unique<class Machine>(*this);
    Machine->Init();
}

void MachineInfo::OnFirstFrame() {
    Machine->OnStart();
}

void MachineInfo::OnPress(bool press) {
    Machine->OnPressed(press);
}

void MachineInfo::CreateCDBox() {
    if (!WindowRoot::Instance) return;
    const RegionMachineBase& row = *Machine->mMachineBase;
    Object& anchor = Object::Create("CDBoxAnchor", &GetObject());
    // The row gives its offsets in hundredths of a scene unit, so 50 moves the anchor by 0.5.
    anchor.SetLocalPosition(Vec3(row.CDBoxOffsetX, row.CDBoxOffsetY, 0) / 100.0f);
    Object* box = ui::AddChild(*WindowRoot::Instance->HUD, "CDBox");
    if (!box) return;
    box->GetOrAdd<ui::FollowTarget>().SetTarget(&anchor);
    CdBox = box->Get<CDBox>();
}

// The HUD layer outlives the scene.
void MachineInfo::OnDestroy() {
    if (CdBox) CdBox->GetObject().Destroy();
}

}  // namespace brisolet
