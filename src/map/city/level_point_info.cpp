/*
 * Shows a level point by switching prepared views on and off. Everything starts hidden, the object
 * included. `Init` reveals the point with the view of its state, `SetHaveCard` adds the key to it,
 * and `AnimFrom` can then let the shown point fly in.
 */
#include "map/city/level_point_info.h"

#include <array>

#include "engine/motion/tween.h"
#include "ui/sound.h"

namespace brisolet {
namespace {

/// The children of "Point_View", in the order of the states from `LOCK` on.
constexpr std::array<std::string_view, 6> kStateViews{"Guan_WeiJieSuo", "Guan_JieSuo", "Guan_01",
                                                      "Guan_02",        "Guan_03",     "Guan_Jiang"};
constexpr std::string_view kKeyView = "Guan_Card";

}  // namespace

void LevelPointInfo::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("LevelId", &LevelPointInfo::LevelId);
}
REGISTER_COMPONENT(LevelPointInfo);

void LevelPointInfo::OnCreate() {
    for (const auto view : kStateViews) ShowView(view, false);
    ShowView(kKeyView, false);
    // The place set in the scene is kept here because `AnimFrom` moves the object away and needs
    // it as the end of the flight.
    mPos = GetObject().LocalPosition();
    GetObject().SetActive(false);
}

void LevelPointInfo::Init(ELevelPointType type) {
    GetObject().SetActive(true);
    mType = type;
    // `LOCK` gives 0 and `LEVELADDITION` gives 5. `NONE` lies below `LOCK` and wraps round to a
    // huge number, so the check below fails and no view is shown.
    const auto view = static_cast<size_t>(type) - static_cast<size_t>(ELevelPointType::LOCK);
    if (view < kStateViews.size()) ShowView(kStateViews[view], true);
}

void LevelPointInfo::SetHaveCard() {
    ShowView(kKeyView, true);
}

void LevelPointInfo::AnimFrom(Vec3 position, float delay) {
    constexpr float kFlight = 0.5f;
    constexpr float kFadeIn = 0.15f;
    const auto appear = [](Object& object, float after) {
        object.SetOpacity(0);
        Tween::Fade(object, 1, kFadeIn).SetDelay(after);
    };
    GetObject().SetLocalPosition(position);
    Tween::MoveLocal(GetObject(), mPos, kFlight).SetEase(EEase::OutCubic).SetDelay(delay);
    Tween::AfterGameTime(this, delay, [] { ui::PlaySound("Map/PointOut"); });
    appear(GetObject(), delay);
    // The number is the HUD's and doesn't fly along.
    if (mUiCenter) appear(mUiCenter->GetObject(), delay + kFlight - kFadeIn);
}

void LevelPointInfo::ShowView(std::string_view name, bool shown) const {
    const Object* views = Find("Point_View");
    if (Object* view = views ? views->Find(name) : nullptr) view->SetActive(shown);
}

}  // namespace brisolet
