/*
 * Looks up the level's machines and dish pictures by id and index, and reacts when food burns or
 * is thrown away. The lookups read lists that set-up has filled and answer an empty span or null
 * for an unknown id, so callers test the result instead of the id. A burn and a drop each set a
 * flag on the level and report the matching limit through BreakRule.
 */
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/motion/animator.h"
#include "level/game_level.h"
#include "shell/guide/level_guide_manager.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"
#include "ui/objects.h"
#include "ui/sound.h"

namespace brisolet {
namespace {

constexpr float kBinOpenSeconds = 0.5f;
constexpr int kBurntFoodGuides[] = {8, 35};

void TeachBinning(const Machine& burnt) {
    auto& guides = LevelGuideManager::Instance();
    for (const int id : kBurntFoodGuides) {
        if (guides.GuideFinished(id)) continue;
        const LevelGuideBase* first = LevelGuideBaseManager::Instance().GetItem(id, 1);
        // A lesson without a first step ends the search, so a later one isn't tried in its place.
        if (!first) return;
        // The table keeps its row as it is; the burnt copy's id and index go into this copy.
        LevelGuideBase step = *first;
        step.MahineId = burnt.MachineId();
        step.Idx = burnt.Idx;
        guides.StartGuide(step);
        Player().RequestLevelGuideFinish(id);
        return;
    }
}

}  // namespace

MachineCopies GameLevel::GetMachineFromScene(int machineId) const {
    const auto* copies = mMachineInfoList.Find(machineId);
    // This is a view of the level's own list. Registering another machine may move the handles, so
    // don't keep it across that.
    return copies ? MachineCopies(*copies) : MachineCopies();
}

Machine* GameLevel::GetMachineCopy(int machineId, int idx) const {
    const MachineCopies copies = GetMachineFromScene(machineId);
    return idx >= 0 && idx < std::ssize(copies) ? copies[idx].Get() : nullptr;
}

Machine* GameLevel::GetMachineOnlyAnimatorFromScene(int machineId) const {
    const auto* twin = mMachineInfoOnlyAnimatorList.Find(machineId);
    return twin ? twin->Get() : nullptr;
}

Object* GameLevel::GetAliasGameObjectFromList(int dishId) const {
    const auto* picture = mAliasGameObjectList.Find(dishId);
    return picture ? picture->Get() : nullptr;
}

Object* GameLevel::AddDishPicture(Object& parent, const RegionAliasBase& dish) const {
    if (const Object* picture = GetAliasGameObjectFromList(dish.ID)) return &ui::AddChild(parent, *picture);
    Log::Error("未找到ShowAliasList aliasBase.ID{}", dish.ID);
    return nullptr;
}

void GameLevel::AllMachinePause() {
    ForEachMachine(&Machine::PauseCookTime);
}

void GameLevel::AllMachineResume() {
    ForEachMachine(&Machine::ResumeCookTime);
}

void GameLevel::CheckAutoPressMachine() {
    ForEachMachine([this](Machine& machine) {
        // Passing true keeps a food source from turning the press over to another copy that holds
        // food.
        if (machine.CheckCanUse() && machine.mMachineBase->AutoPress > 0) MachinePressed(machine, true);
    });
}

/// The index of the last free copy among those that the machine's feeder rows, from `startIdx` on, lead to.
int GameLevel::CheckCanUse(const Machine& machine, int startIdx) const {
    const std::vector<int>& feeders = machine.mMachineBase->FryMachineList;
    int last = -1;
    for (size_t i = std::max(startIdx, 0); i < feeders.size(); ++i) {
        const RegionMachineBase* feeder = RegionMachineBaseManager::Instance().GetItem(feeders[i]);
        for (const auto& copy : GetMachineFromScene(feeder ? feeder->NextId : 0)) {
            // Later finds overwrite earlier ones across all the rows: free copies 0 and 2 for the
            // first feeder and 1 for the second give 1. With none free, the answer is -1, for
            // which GetMachineCopy gives null.
            if (copy->IsFree()) last = copy->Idx;
        }
    }
    return last;
}

void GameLevel::OnCookBurnt(Machine& machine) {
    mHaveBurntAnything = true;
    if (mDead || BreakRule(ELevelSetupLimitType::not_overcook, machine.Position())) return;
    // Releases from before the burn must not pair with the next one, since a double tap on burnt
    // food throws it away.
    machine.ResetDoublePress();
    // The lesson leaves no choice but the bin, which would lose a level that forbids it.
    if (SceneHelper::CurrentScene->Limit != ELevelSetupLimitType::dont_use_trash) TeachBinning(machine);
    MainScript::IosHaptic(MainScript::Feedback::NotificationWarning);
}

void GameLevel::OnDropGarbage(Machine& machine) {
    ui::PlaySound(auidoClip_garbage);
    OpenLaJiTong();
    mHaveUseGarbage = true;
    BreakRule(ELevelSetupLimitType::dont_use_trash, machine.Position());
}

void GameLevel::OpenLaJiTong() {
    const Handle<Animator> bin = mLaJiTongAnimator;
    if (!bin) return;
    bin->CrossFade("Use");
    Tween::AfterRealTime(bin, kBinOpenSeconds, [bin] { bin->CrossFade("NoUse"); });
}

}  // namespace brisolet
