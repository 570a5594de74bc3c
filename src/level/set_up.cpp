/*
 * Builds a playable level out of the restaurant's scene and tables, and later starts its play.
 * Init runs the building steps in a fixed order, since later ones read what earlier ones left in
 * the level: seats before order boxes, the menu before customers and their orders. A step that
 * lacks something throws SceneDataError, which Init catches and logs, so mIsBuilt is set only
 * after the last step. The coroutine reset then dresses the scene, prepares a tutorial if one is
 * running and begins the fight.
 */
#include "data/consts.h"
#include "data/player_data_manager.h"
#include "data/resources/resources_manager.h"
#include "data/tables.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "level/counted_events.h"
#include "level/game_level.h"
#include "level/scene_data_error.h"
#include "shell/guide/level_guide_manager.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"
#include "shell/window/window_root.h"
#include "ui/layout/follow_target.h"
#include "ui/objects.h"

namespace brisolet {
namespace {

constexpr float kTutorialCustomerDelay = 0.5f;

// Throws rather than returning null, so callers can use the result unchecked and a missing object
// ends Init.
Object& SceneObject(std::string_view name) {
    Object* object = Scene::Find(name);
    if (!object) throw SceneDataError("未找到{}", name);
    return *object;
}

/// The model in the scene, else the one from the customers' bundle, else the chapter's first.
Object& MakeCustomerModel(const std::string& name, Object& parent) {
    if (const Object* inScene = Scene::Find("CustomerPrefab/" + name)) return inScene->Clone(&parent);
    for (const std::string& model : {name, SceneHelper::mChapterBase->CustomerModels.front()}) {
        const auto prefab = ResourcesManager::Instance().Load<Prefab>("customer", model);
        if (prefab) return prefab->Instantiate(&parent);
    }
    throw SceneDataError("未找到CustomerPrefab/{}", name);
}

// A clip on the scene's root object wins over the music named in the region's row.
void PlayMusic(const Object& sceneRoot, const RegionBase& region) {
    if (const auto* source = sceneRoot.Get<AudioSource>()) {
        MainScript::PlayBackgroundMusic(source->Clip());
    } else {
        MainScript::PlayBackgroundMusic(region.Music);
    }
}

}  // namespace

void GameLevel::Init() {
    try {
        const Object& root = SceneObject("ChangJing_All");
        // The animator is optional, unlike the root object: without it the level is still built.
        mLaJiTongAnimator = root.Find<Animator>("LaJiTong");
        if (mLaJiTongAnimator) mLaJiTongAnimator->CrossFade("Guan");
        mRegionBase = RegionBaseManager::Instance().GetItem(mLevel->RegionId);
        // The chapter is checked here along with the region because the steps below dereference
        // both without asking again.
        if (!mRegionBase || !SceneHelper::mChapterBase) throw SceneDataError("未找到RegionBase {}", mLevel->RegionId);

        FindSeats();
        RegisterMachines(root);
        ApplyUpgradeLevels();
        MakeDishPictures();
        mCountLevel = Player().ComputerLastLevelCount(SceneHelper::mChapterBase->ID);
        PickRecommendedFoods();
        MakeMenu();
        MakeOrderBoxes();
        InitLevel();
        PickEvent();
        LoadSounds();
        PlayMusic(root, *mRegionBase);
        // Reached only when no step has thrown. After an error the objects made so far stay as
        // they are, and this flag is what tells a finished level from a partial one.
        mIsBuilt = true;
    } catch (const SceneDataError& error) {
        Log::Error("{}", error.what());
    }
}

// Seat numbers are the child indices under the seats' object, so the order of the children in the
// scene matters. Every seat must have its CustomerPosInfo, which lets MakeOrderBoxes dereference
// the list without a check.
void GameLevel::FindSeats() {
    const Object& seats = SceneObject("GuKeWeiZhi_All");
    for (int seat = 0; seat < kSeats; ++seat) {
        const Object* marker = seats.Child(seat);
        mCustomerPosList[seat] = marker ? marker->Get<CustomerPosInfo>() : nullptr;
        if (!mCustomerPosList[seat]) throw SceneDataError("未找到CustomerPosInfo {}", seat);
    }
}

void GameLevel::MakeMenu() {
    // This is a copy, so dropping the dishes that have no game object leaves mRegionAliasBaseList
    // whole.
    DishList dishes = mRegionAliasBaseList;
    std::erase_if(dishes, [this](const RegionAliasBase* dish) { return !GetAliasGameObjectFromList(dish->ID); });
    // ComposeMenu would quietly return on an empty list, and later draws from the menu would give
    // null, so the level stops here instead.
    if (dishes.empty()) throw SceneDataError("level {} has no dish that can be made", mLevel->ID);
    ComposeMenu(dishes, mAddPercentFoodId, mLevel->Combo, ChainGold(*mRegionBase));
}

void GameLevel::MakeOrderBoxes() {
    for (int seat = 0; seat < kSeats; ++seat) {
        Object* box = ui::AddChild(*WindowRoot::Instance->HUD, "AliasBox");
        if (!box) throw SceneDataError("未找到AliasBox");
        // The box hangs under the HUD but follows the seat's marker, so it needs FindSeats to have
        // run.
        box->GetOrAdd<ui::FollowTarget>().SetTarget(&mCustomerPosList[seat]->GetObject());
        box->SetActive(true);
        mAliasBoxList[seat] = box->Get<AliasBox>();
        mAliasBoxList[seat]->mIdx = seat;
    }
}

void GameLevel::InitLevel() {
    const LevelTerms terms{
        .Level = *mLevel,
        .Region = *mRegionBase,
        .Chapter = SceneHelper::mChapterBase->ID,
        .LostLately = SceneHelper::LevelFailCount >= 1,
        .ShortestPatience = mAddPercentFoodIdLv3 >= 1,
        .Price = [this](const auto& dish) { return ComputerAliasBaseSaleGoldTuiJianLevel(dish, mCountLevel); },
    };
    // The qualified assignment replaces only the LevelNumbers part of the level; the rest, such as
    // the seats and machines, is kept.
    LevelNumbers::operator=(DrawLevelNumbers(terms, *this));
    mTargetValue = 0;
    mTargetValueMax = mLevel->TargetValue;
    // The customers must exist before the orders are dealt, because InitCustomerNeedList writes to
    // them by index.
    MakeCustomers();
    InitCustomerNeedList();
    mCustomerSpawnIdx = 0;
}

void GameLevel::MakeCustomers() {
    const std::vector<std::string>& models = SceneHelper::mChapterBase->CustomerModels;
    // An empty list would make the remainder below a division by zero, and would leave
    // MakeCustomerModel no first model to fall back on.
    if (models.empty()) throw SceneDataError("chapter {} has no customer models", SceneHelper::mChapterBase->ID);
    const int modelCount = static_cast<int>(models.size());
    const std::vector<int> turns = Consts::getRandomIntList(modelCount, modelCount);
    Object& parent = Object::Create("CustomerAll");
    for (int i = 0; i < mCustomerTotalNumber; ++i) {
        Customer& customer = mCustomerList.emplace_back();
        customer.Init();
        // The drawn order of models repeats once it is used up: with 3 models, customers 0, 3 and
        // 6 look alike.
        customer.InitGameObject(MakeCustomerModel(models[turns[i % modelCount]], parent));
        customer.Reset(Customer::kEitherSide);
        // Layers run from 0 to SORTINGLAYER_WAIT - 1 and then wrap, so neighbours in the list get
        // different ones as long as there is more than one layer.
        mSortingLayerMove = (mSortingLayerMove + 1) % SORTINGLAYER_WAIT;
        customer.SetSortingLayer(mSortingLayerMove);
    }
}

void GameLevel::InitCustomerNeedList() {
    const std::vector<Order> orders = DealOrders(*mLevel, *this, *this);
    // Orders and customers are matched by position, so there must be at least as many customers as
    // orders.
    for (size_t i = 0; i < orders.size(); ++i) mCustomerList[i].SetNeedList(orders[i][0], orders[i][1], orders[i][2]);
}

void GameLevel::PickEvent() {
    if (!Player().CheckLevelFinished(Consts::HUODONG_UNLOCK_LEVEL)) return;
    listHuoDongNow = SceneHelper::GetHuoDongListNow();
    // The order of kEventsWithCounter decides which event wins when several are running, not the
    // order of the running list. An id of 0 means that none has a counter.
    const auto shown = std::ranges::find_first_of(kEventsWithCounter, *listHuoDongNow);
    mHuoDongViewId = shown != kEventsWithCounter.end() ? *shown : 0;
}

void GameLevel::LoadSounds() {
    for (int step = 0; step < kChainLength; ++step) {
        // Steps count from 0 but the sounds from 1, so a chain of five uses Combo_1 to Combo_5.
        auidoClipDoReMi[step] = Assets::FindSound(fmt::format("Combo_{}", step + 1));
    }
    auidoClip_overcook = Assets::FindSound("AudioClip/Burnt");
    auidoClip_garbage = Assets::FindSound("garbage");
    auidoClip_gotmoney = Assets::FindSound("gotmoney");
    auidoClip_newMachine = Assets::FindSound("newmachine");
    auidoClip_getDianZan = Assets::FindSound("GetDianZan");
    auidoClip_amazing = Assets::FindSound("amazing");
    auidoClip_awsome = Assets::FindSound("awsome");
    auidoClip_great = Assets::FindSound("great");
}

Routine GameLevel::reset() {
    // Old tweens go first: StartTutorial books its delayed calls through Tween as well, and those
    // have to outlive this step.
    Tween::KillAll(true);
    co_await NextFrame();
    DressDishPictures();
    HideSharedCookers();
    GreetNewMachines();
    StartTutorial();
    OnFight();
    co_await NextFrame();
}

/// A tutorial needs its customers at once, and some need food to be ready.
void GameLevel::StartTutorial() {
    auto& guides = LevelGuideManager::Instance();
    guides.CheckNewGuide(mLevel->ID);
    if (!guides.IsGuideRunning()) return;

    const auto put = [this](int machineId, int idx, std::initializer_list<int> foods) {
        // A level without this copy of the machine simply goes without the food.
        if (Machine* copy = GetMachineCopy(machineId, idx)) copy->AddFoodReady(foods);
    };
    const auto seat = [this](int customers) {
        Tween::AfterRealTime(this, kTutorialCustomerDelay, [this, customers] {
            for (int i = 0; i < customers; ++i) SpawnCustomerOnce(true);
        });
    };
    switch (mLevel->ID) {
        case 10010:
        case 10050:
        case 10070:
        case 10180: return seat(1);
        case 10020:
            // Food is put on the machines right away, while the three customers come only after
            // the delay.
            put(1002, 0, {1005});
            put(1002, 1, {1005, 1008});
            put(1004, 0, {1004});
            return seat(3);
        case 10190:
            seat(1);
            // Booked after the customer's own call and with the same delay, so that the forced
            // time and slider value are not set before the customer is due.
            Tween::AfterRealTime(this, kTutorialCustomerDelay, [this] {
                mAliasBoxList[0]->SetTimeForce(13);
                mAliasBoxList[0]->SetSliderValue(0.4f);
            });
            return;
        default: return;
    }
}

}  // namespace brisolet
