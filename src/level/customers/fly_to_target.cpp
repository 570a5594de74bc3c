/*
 * Sends icons flying to the HUD's target icon, looking the HUD up afresh on each call.
 */
#include "level/customers/fly_to_target.h"

#include "level/windows/fight_main_wnd.h"
#include "shell/ui_helper.h"
#include "ui/sprite.h"

namespace brisolet {
namespace {

constexpr int kOverEverything = 200;

Object* TargetIcon() {
    const auto hud = Window<FightMainWnd>::Instance();
    return hud ? &hud->GetSpriteGoldIcon().GetObject() : nullptr;
}

void Fly(Object& original, Vec3 from, Object& target, float fromScale, float seconds, float delay) {
    // The original is raised only while its copy is made, so the copy keeps the high depth and the
    // original gets its own back.
    original.SetDepth(original.Depth() + kOverEverything);
    UIHelper::FlyIconAnim(*target.Parent(), original, from, target.Position(), fromScale, 1, seconds, delay);
    original.SetDepth(original.Depth() - kOverEverything);
}

}  // namespace

void FlyTargetIconFrom(Vec3 from) {
    // The icon is both the thing copied and the destination.
    if (Object* icon = TargetIcon()) Fly(*icon, from, *icon, 0.5f, 1, 0.1f);
}

void FlyToTargetIcon(Object& widget) {
    if (Object* icon = TargetIcon()) Fly(widget, widget.Position(), *icon, 1, 0.5f, 0);
}

}  // namespace brisolet
