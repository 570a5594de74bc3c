#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace brisolet {

class Animator;
class CDBox;
class Machine;

/// One upgrade level's look of a machine.
class MachineLvInfo final : public Component {
public:
    static void Describe(Schema& schema);

    int MachineLv = 0;

    void SetActive(bool active) { GetObject().SetActive(active); }
    /// Plays the working animation so that it lasts `seconds`. The copies of a drink machine each have their own.
    void AnimatorUse(int idx, bool drinkMachine, float seconds);
    /// Stops it, if that copy started it.
    void AnimatorNoUse(int idx, bool drinkMachine);

private:
    static constexpr int kIdle = -1;

    void OnCreate() override;

    Handle<Animator> mAnimator;
    int mPlayIdx = kIdle;
};

/// Makes a scene object one copy of a kitchen machine.
class MachineInfo final : public Component {
public:
    /// `Num` of a cooker that only mirrors its copies' work, or of any other machine that is only for show.
    static constexpr int kForShow = -1;
    /// `Num` of a cooker that the level leaves alone.
    static constexpr int kIgnored = -2;

    static void Describe(Schema& schema);
    MachineInfo();
    ~MachineInfo() override;

    int MachineId = 0;
    /// Null until the object is first shown.
    std::unique_ptr<class Machine> Machine;
    /// 0 for a plain copy. From 1 on, a cooker's copy exists only at upgrade level `Num` - 1.
    int Num = 0;
    /// A food source that sends its ready foods on to cooking instead of serving them.
    bool IsForceCook = false;
    Handle<CDBox> CdBox;

    void Init();
    void OnPress(bool press);
    void CreateCDBox();

private:
    void OnCreate() override { Init(); }
    void OnFirstFrame() override;
    void OnDestroy() override;
};

}  // namespace brisolet
