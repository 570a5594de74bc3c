/*
 * Applies the two items that restore patience: one treats the most impatient customer, the other
 * treats the waiting customers together and stops the level clock for a while. Both first check
 * that the player owns the item and that somebody needs it, so a useless tap costs nothing.
 * Treated boxes have their patience paused, which also excludes them from further treatment until
 * EndTreat resumes them.
 */
#include "data/consts.h"
#include "data/player_data_manager.h"
#include "level/game_level.h"
#include "level/items/patience.h"
#include "level/windows/fight_main_wnd.h"
#include "shell/reports.h"
#include "shell/scene_helper.h"
#include "shell/ui_helper.h"
#include "ui/sound.h"
#include "ui/sprite.h"

namespace brisolet {
namespace {

// An item is kept unless some patience bar is below its mark.
constexpr float kLollipopMark = 0.9f;
// Stricter than the lollipop: with the lowest bar at 0.95 a freeze is used, but a lollipop is
// kept.
constexpr float kFreezeMark = 0.99f;
constexpr float kFreezeSeconds = 10;

bool IsLosingPatience(const AliasBox& box) {
    // The first test also guarantees a linked customer, which HandOver relies on.
    return IsWaitingForDishes(box) && !box.IsPauseTimeCD();
}

/// The lower seat wins a tie.
AliasBox* MostImpatient(std::span<const Handle<AliasBox>> boxes, float below) {
    AliasBox* found = nullptr;
    for (const auto& box : boxes) {
        // The limit drops to each find, so the search ends on the lowest bar. With 0.5, 0.3 and
        // 0.3 under a limit of 0.9, seat 1 is returned.
        if (!IsLosingPatience(*box) || box->GetSliderValue() >= below) continue;
        found = &*box;
        below = box->GetSliderValue();
    }
    return found;
}

/// The item flies to its marker on the patience bar, and the customer is pleased.
void HandOver(AliasBox& box, ui::Sprite& marker, Vec3 from) {
    constexpr float kMarkerScale = 0.4f;
    constexpr float kFlightSeconds = 0.5f;
    UIHelper::FlyIconAnim(box.GetObject(), marker.GetObject(), from, marker.GetObject().Position(), 1, kMarkerScale,
                          kFlightSeconds, 0, {&marker, [&marker] { marker.SetActive(true); }});
    box.GetLinkCustomer()->Happy();
}

void EndTreat(AliasBox& box, ui::Sprite& marker) {
    // The box may have closed during the treatment, and an inactive one must not start counting
    // again.
    if (box.isActive()) box.ResumeTimeCD();
    marker.SetActive(false);
}

int Owned(int itemId) {
    return Player().BackPack().FindItemCountWaitBase(itemId);
}

void Spend(int itemId, int taskType) {
    Player().BackPack().RemoveItemWaitBase(itemId, 1);
    Player().AddTaskType(taskType, 1);
    Player().Save();
    ReportItemUsed(itemId, SceneHelper::CurrentScene->ID);
}

}  // namespace

void GameLevel::UseItem1(Vec3 pos) {
    AliasBox* box = MostImpatient(mAliasBoxList, kLollipopMark);
    if (Owned(Consts::ITEM_Cake_ID) <= 0 || !box) return;
    // The treatment ends once the bar has risen, about 1.5 s after use with the delay and rise set
    // in RestorePatience.
    RestorePatience(*box, {box, [box] { EndTreat(*box, box->GetSliderSpriteCake()); }});
    HandOver(*box, box->GetSliderSpriteCake(), pos);
    ui::PlaySound("Lollipop");
    // Spend comes before the label update, which reads the remaining count from the backpack
    // again.
    Spend(Consts::ITEM_Cake_ID, ETaskType::LOLLIPOP_USED);
    Window<FightMainWnd>::IfOpen([](auto& hud) { hud.UpdateButtonItem1Label(Owned(Consts::ITEM_Cake_ID)); });
}

void GameLevel::UseItem2(Vec3 pos) {
    // The box found is not used, but finding one ensures that at least one Freeze follows. That is
    // needed because the clock paused below is resumed only when a Freeze ends.
    if (Owned(Consts::ITEM_Freeze_ID) <= 0 || !MostImpatient(mAliasBoxList, kFreezeMark)) return;
    PauseUpdateLevelTime();
    for (const auto& box : mAliasBoxList) {
        if (IsLosingPatience(*box)) Freeze(*box, pos);
    }
    ui::PlaySound("Freeze");
    Spend(Consts::ITEM_Freeze_ID, ETaskType::FREEZE_USED);
    Window<FightMainWnd>::IfOpen([](auto& hud) { hud.UpdateButtonItem2Label(Owned(Consts::ITEM_Freeze_ID)); });
}

void GameLevel::Freeze(AliasBox& box, Vec3 from) {
    // No callback here: the bar is full long before the freeze is over, and the tween below ends
    // the treatment instead.
    RestorePatience(box, {});
    HandOver(box, box.GetSliderSpriteFreeze(), from);
    const auto showCooldown = [](float left) {
        Window<FightMainWnd>::IfOpen([left](auto& hud) { hud.UpdateButtonItem2CD(left); });
    };
    // Frozen boxes each run this tween. They start together, so they give the button the same
    // cooldown value.
    Tween::Value(this, 1, 0, kFreezeSeconds, showCooldown).SetEase(EEase::Linear).OnComplete(&box, [this, &box] {
        ResumeUpdateLevelTime();
        EndTreat(box, box.GetSliderSpriteFreeze());
    });
}

}  // namespace brisolet
