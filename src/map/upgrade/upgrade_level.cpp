/*
 * Runs the scene in which machines are upgraded. Init collects the machines and the region, and
 * InitFood then sets each machine's look and has the HUD make its marker. After a purchase
 * ShowUpgrade repeats that pass with one id noted, so that this machine sparkles. Touches are
 * handled apart from buying: a press is remembered until the finger lifts, and only animates the
 * machine and plays its sound.
 */
#include "map/upgrade/upgrade_level.h"

#include "data/resources/pool_prefab_helper.h"
#include "data/tables.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/scene.h"
#include "level/kitchen/food.h"
#include "map/upgrade/in_game_upgrade_wnd.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"
#include "store/resources_wnd.h"
#include "ui/objects.h"
#include "ui/root.h"
#include "ui/sound.h"
#include "ui/touch.h"
#include "ui/widget.h"

namespace brisolet {
namespace {

void Sparkle(const FoodInfo& food) {
    constexpr float kSeconds = 3;
    PoolPrefabHelper::DespawnPrefab(PoolPrefabHelper::SpawnPrefab("ZhanFang", food.GetObject().Position()), kSeconds);
}

/// Scales and moves the object until its sprites fill a box of that size round its parent.
void FitInto(Object& picture, Vec2 size) {
    // Stays empty until the first vertex, so that the origin is not counted as part of the
    // picture.
    std::optional<Rect> bounds;
    for (auto* sprite : picture.GetAllInChildren<SpriteRenderer>()) {
        if (!sprite->IsLive()) continue;
        for (const Vec2 corner : sprite->CurrentMesh().Positions) {
            const Rect point = ui::AreaIn(picture, sprite->GetObject(), {corner, corner});
            bounds = bounds.value_or(point).Union(point);
        }
    }
    if (!bounds || bounds->IsEmpty()) return;
    // The smaller ratio keeps the proportions. Sprites of 4 by 4 in a box of 200 by 100 give 50
    // and 25, so they are drawn at 100 by 100.
    const float scale = std::min(size.x / bounds->Size().x, size.y / bounds->Size().y);
    picture.SetLocalScale(scale);
    // The bounds were measured before scaling, so the centre must be scaled too: one at x 2 with
    // scale 25 needs a shift of -50.
    picture.SetLocalPosition({-bounds->Center() * scale, 0});
}

}  // namespace

void UpgradeLevel::OnAwake() {
    Instance = this;
    BaseLevel::OnAwake();
}

void UpgradeLevel::OnLoadingFinished() {
    Window<InGameUpgradeWnd>::Open();
    const auto bar = Window<ResourcesWnd>::Open();
    Init();
    bar->UpdateAll(false);
    BaseLevel::OnLoadingFinished();
}

void UpgradeLevel::Init() {
    // InitFood depends on the list and the region set here, so this has to run before it.
    const auto foods = Handle(Scene::Find("SJJM"))->GetAllInChildren<FoodInfo>();
    mFoodInfoList.assign(foods.begin(), foods.end());
    mRegionBase = RegionBaseManager::Instance().GetItem(SceneHelper::CurrentScene->RegionId);
    MainScript::PlayBackgroundMusic("ShengJi");
}

void UpgradeLevel::OnStart() {
    InitFood();
    BaseLevel::OnStart();
}

void UpgradeLevel::InitFood() {
    if (!mRegionBase) return Log::Error("UpgradeLevel: scene {} has no region", SceneHelper::CurrentScene->ID);
    mRecomLevel = Player().ComputerRegionUpgradeTuiJian(mRegionBase->ID);
    // A player who has not come as far as the advised level gets no advice yet.
    if (Player().ComputerLastLevelCount(SceneHelper::ChapterId()) < mRecomLevel) {
        mRecomLevel = PlayerDataManager::kNoAdvisedLevel;
    }

    const auto hud = Window<InGameUpgradeWnd>::Instance();
    // The old markers go first, or each machine would end up with two.
    hud->CleanFoodInfoPos();
    bool anyIsNew = false;
    for (const auto& food : mFoodInfoList) {
        const int level = Player().GetMachineUpgradeLv(food->FoodId);
        if (food->Food) food->Food->ShowGameObjectByFoodLv(level);
        hud->InitFoodInfoPos(*food, level);
        const bool isNew = std::ranges::count(SceneHelper::NewOpenMachineUpgrade, food->FoodId) > 0;
        if (isNew || food->FoodId == mUpdateFoodId) Sparkle(*food);
        anyIsNew |= isNew;
    }
    // Cleared before the early return, so that the next pass does not sparkle for the same
    // purchase again.
    mUpdateFoodId = 0;
    if (!anyIsNew) return;
    // Played once after the loop, however many machines are new. Clearing the list keeps later
    // passes quiet.
    ui::PlaySound("newmachine");
    SceneHelper::NewOpenMachineUpgrade.clear();
}

void UpgradeLevel::ShowUpgrade(int foodId) {
    mUpdateFoodId = foodId;
    InitFood();
    ui::PlaySound("ShengJi_WanCheng");
}

void UpgradeLevel::ShowPicture(int foodId, int level, ui::Widget& frame) const {
    const auto food = std::ranges::find(mFoodInfoList, foodId, [](const auto& info) { return info->FoodId; });
    if (food == mFoodInfoList.end()) return;
    for (Object* old : frame.GetObject().Children()) old->Destroy();
    Object& copy = ui::AddChild(frame.GetObject(), (*food)->GetObject());
    // The copy is only a picture, and its collider could otherwise still be hit by a press.
    if (auto* collider = copy.Get<BoxCollider>()) collider->Remove();
    if (const auto& look = copy.Get<FoodInfo>()->Food) look->ShowGameObjectByFoodLv(level);
    // Fitting comes last, because the level decides which sprites are shown and so how large the
    // picture is.
    FitInto(copy, frame.Size());
}

void UpgradeLevel::OnUpdate() {
    if (Input::Touches().empty()) return;
    const Touch& touch = Input::Touches().front();
    if (touch.Phase == ETouchPhase::Began) PressAt(touch);
    // A cancelled touch counts as lifted, or the machine would stay pressed.
    const bool lifted = touch.Phase == ETouchPhase::Ended || touch.Phase == ETouchPhase::Cancelled;
    if (lifted && mPressedFoodInfo) mPressedFoodInfo->OnPress(false);
}

// This only bounces the machine; its marker is what buys.
void UpgradeLevel::PressAt(const Touch& touch) {
    constexpr int kStandingWindows = 2;
    // Forgotten first, so that lifting after a press on a window does not release the previous
    // machine again.
    mPressedFoodInfo = nullptr;
    const Object* hovered = ui::TouchRouter::Hovered();
    // The root and the buy markers do not block the press, so a machine bounces under its own
    // marker too.
    const bool isOnUi = hovered && hovered->Name() != ui::Root::kName && hovered->Name() != "ButtonFood";
    // The HUD and the resources bar are the two that OnLoadingFinished opens; a third window
    // covers the machines.
    const bool isCovered = Window<InGameUpgradeWnd>::Exist() && Window<>::GetWindowsSize() > kStandingWindows;
    if (isOnUi || isCovered) return;
    if (const auto* hit = BoxCollider::Pick(touch.Position)) mPressedFoodInfo = hit->Get<FoodInfo>();
    if (!mPressedFoodInfo) return;
    mPressedFoodInfo->OnPress(true);
    // It answers as the machine does in a level.
    const RegionMachineBase* machine = RegionMachineBaseManager::Instance().GetItem(mPressedFoodInfo->FoodId);
    if (!machine || machine->AudioPress.empty()) return;
    const std::string sound = "AudioClip/" + machine->AudioPress;
    ui::PlaySound(sound);
}

}  // namespace brisolet
