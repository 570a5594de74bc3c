/*
 * Turns the machine objects of a loaded scene into the level's working kitchen. RegisterMachines
 * fills the lists by id, and ApplyUpgradeLevels then hides what the player doesn't own or hasn't
 * upgraded to. MakeDishPictures and PickRecommendedFoods read the resulting mActive flags, so they
 * belong after it. DressDishPictures finishes the pictures once their clones have run a frame.
 */
#include "data/player_data_manager.h"
#include "data/resources/pool_prefab_helper.h"
#include "data/tables.h"
#include "engine/scene/box_collider.h"
#include "level/game_level.h"
#include "level/scene_data_error.h"
#include "shell/scene_helper.h"
#include "ui/sound.h"

namespace brisolet {
namespace {

constexpr Vec3 kOutOfSight{-13, 0, 0};
constexpr float kGreetingSeconds = 3;

bool IsCooker(const Machine& machine) {
    return machine.Type() == ERegionMachineBaseType::FRY;
}

/// Wakes every machine in the scene. Those without a table row have said so, and take no part.
std::vector<Machine*> WakeMachines(const Object& sceneRoot) {
    std::vector<Machine*> machines;
    for (MachineInfo* info : sceneRoot.GetAllInChildren<MachineInfo>()) {
        // The Machine is made when its object is first shown, so this has to come before the null
        // check.
        info->GetObject().SetActive(true);
        if (!info->Machine) {
            throw SceneDataError("list[i].MachineId={} list[i].gameObject.name={}", info->MachineId,
                                 info->GetObject().Name());
        }
        // Type() reads through mMachineBase, so a machine without a row must not get past here.
        if (info->Machine->mMachineBase) machines.push_back(info->Machine.get());
    }
    return machines;
}

}  // namespace

void GameLevel::RegisterMachines(const Object& sceneRoot) {
    const std::vector<Machine*> machines = WakeMachines(sceneRoot);
    // Num 0 or less fits every level, while Num 2 exists only at level 1. An unowned machine has
    // level -1, so none of its numbered copies exist.
    const auto existsAt = [](const Machine& copy, int lv) { return copy.Num() < 1 || copy.Num() == lv + 1; };

    RecordMap<int> cookerOfLinkedFood;
    for (Machine* cooker : machines) {
        if (!IsCooker(*cooker) || cooker->Num() == MachineInfo::kIgnored) continue;
        if (cooker->Num() == MachineInfo::kForShow) {
            mMachineInfoOnlyAnimatorList[cooker->MachineId()] = cooker;
        } else if (existsAt(*cooker, cooker->mMachineLv)) {
            const int food = cooker->GetCookingFoodId();
            // Only the first cooker for a linked food is noted, and its copy is registered just
            // below. The second pass can therefore read copy 0 of that id without a null check.
            const bool linksFood = cooker->mMachineBase->LinkFoodNum >= 1 && !cookerOfLinkedFood.Find(food);
            if (linksFood) cookerOfLinkedFood[food] = cooker->MachineId();
            cooker->mMachineInfo.CreateCDBox();
            RegisterMachine(*cooker);
        } else {
            cooker->SetActive(false);
        }
    }

    // The other machines come second because the places of a linked food follow their cooker's
    // level, and the cooker may stand later in the scene.
    for (Machine* machine : machines) {
        if (IsCooker(*machine)) continue;
        const int* cookerId = cookerOfLinkedFood.Find(machine->MachineId());
        if (machine->Num() == MachineInfo::kForShow) {
            mMachineInfoOnlyShowList.emplace_back(machine);
        } else if (!cookerId || existsAt(*machine, GetMachineCopy(*cookerId, 0)->mMachineLv)) {
            RegisterMachine(*machine);
        } else {
            machine->SetActive(false);
        }
    }
}

void GameLevel::RegisterMachine(Machine& machine) {
    auto& copies = mMachineInfoList[machine.MachineId()];
    // Idx is the size before the insertion, so it equals the position in the list. GetMachineCopy
    // relies on that.
    machine.Idx = static_cast<int>(copies.size());
    copies.emplace_back(machine);
}

void GameLevel::ApplyUpgradeLevels() {
    ForEachMachine([](Machine& copy) {
        copy.SetUnlock(copy.mMachineLv >= 0);
        const int portions = copy.mUpgradeBase ? copy.mUpgradeBase->Portions : 0;
        // With Portions 2, copies 0 and 1 stay and copy 2 goes. Portions 0, or no upgrade row,
        // sets no limit.
        if (portions >= 1 && copy.Idx >= portions) copy.SetActive(false);
    });
    // A cooker with a linked food has one place for it more at each level.
    ForEachMachine([this](const Machine& cooker) {
        if (!cooker.mActive || cooker.mMachineBase->LinkFoodNum < 1) return;
        for (const auto& place : GetMachineFromScene(cooker.GetCookingFoodId())) {
            // A cooker at level 0 keeps place 0, and one at level 2 keeps places 0 to 2. An
            // unowned one, at -1, keeps none.
            if (place->Idx > cooker.mMachineLv) place->SetActive(false);
        }
    });
    for (const auto& machine : mMachineInfoOnlyShowList) machine->SetUnlock(machine->mMachineLv >= 0);
}

/// A dish's picture is a copy of the machine that it is built on.
void GameLevel::MakeDishPictures() {
    // The parent stays active until DressDishPictures, only far off, because the clones need the
    // first frame in which Machine::OnStart gathers their food pieces.
    mAliasGameObjectListFather = Object::Create("AliasGameObjectListFather");
    mAliasGameObjectListFather->SetPosition(kOutOfSight);
    for (const RegionAliasBase& dish : RegionAliasBaseManager::Instance().GetAllItem()) {
        if (dish.RegionId != mRegionBase->ID) continue;
        // Tap routing matches foods against this list, so a dish belongs on it even if it gets no
        // picture below.
        mRegionAliasBaseList.push_back(&dish);
        if (ComputerAliasBaseSaleGold(dish) == 0 || dish.Type >= 1) continue;

        const MachineCopies copies = GetMachineFromScene(RecipeOf(dish).front());
        if (copies.empty()) throw SceneDataError("未找到ALIAS {}", dish.FoodAlias.front());
        const Machine* active = FirstCopy(copies, &Machine::mActive);
        Object& picture = (active ? *active : *copies.front()).GetObject().Clone(&*mAliasGameObjectListFather);
        picture.SetLayer(ELayer::UI);
        picture.SetLocalPosition(Vec3(0));
        picture.SetLocalRotation(kNoRotation);
        picture.SetDepth(0);
        mAliasGameObjectList[dish.ID] = picture;
    }
}

void GameLevel::PickRecommendedFoods() {
    if (mLevel->Type == ESceneType::INGAME_HUODONG) return;
    int earliest = PlayerDataManager::kNoAdvisedLevel;
    for (const auto& [id, copies] : mMachineInfoList) {
        const Machine& cooker = *copies.front();
        if (!IsCooker(cooker) || !cooker.mActive || !cooker.mUpgradeBase) continue;
        const int advised = cooker.mUpgradeBase->RecomLevel;
        // Among cookers at level 0, the lowest advice within reach wins: at mCountLevel 10, advice
        // of 8, 5 and 12 picks the one with 5.
        if (advised < 1 || advised > mCountLevel || advised >= earliest) continue;
        if (cooker.mMachineLv != 0) {
            mAddPercentFoodIdLv3 = cooker.GetCookingFoodId();
        } else {
            mAddPercentFoodId = cooker.GetCookingFoodId();
            earliest = advised;
        }
    }
}

/// The copies have had their first frame by now, and so know their pieces.
void GameLevel::DressDishPictures() {
    for (const auto& [dishId, picture] : mAliasGameObjectList) {
        MachineInfo& info = *picture->Get<MachineInfo>();
        if (info.Machine) {
            info.Machine->ShowWithAliasBase(*RegionAliasBaseManager::Instance().GetItem(dishId));
        } else {
            Log::Error("未解锁客户需要的食物 {}", info.MachineId);
        }
        // The clone brought a MachineInfo and perhaps a collider along; both are switched off
        // after dressing, so that it is only a picture.
        info.SetEnabled(false);
        if (auto* collider = picture->Get<BoxCollider>()) collider->SetEnabled(false);
    }
    mAliasGameObjectListFather->SetActive(false);
}

/// Of the cookers that share a spot, the first in their list is shown until another is used.
void GameLevel::HideSharedCookers() {
    ForEachMachine([](Machine& copy) {
        const RegionMachineBase& row = *copy.mMachineBase;
        if (copy.mMachineLv < 0 || row.FryMachineList.empty()) return;
        // Only the view is hidden. mActive stays set, so the cooker still counts as free and a tap
        // can bring it back. With a list of 5 and 6, cooker 6 is hidden.
        if (row.FryMachineList.front() != row.ID) copy.SetView(false);
    });
}

void GameLevel::GreetNewMachines() {
    bool greeted = false;
    // The list is emptied as it is taken, so a later call doesn't greet the same machines again.
    for (const int id : std::exchange(SceneHelper::NewOpenMachine, {})) {
        for (const auto& copy : GetMachineFromScene(id)) {
            if (!copy->CheckCanUse()) continue;
            PoolPrefabHelper::DespawnPrefab(PoolPrefabHelper::SpawnPrefab("ZhanFang", copy->Position()),
                                            kGreetingSeconds);
            greeted = true;
        }
    }
    if (greeted) ui::PlaySound(auidoClip_newMachine);
}

}  // namespace brisolet
