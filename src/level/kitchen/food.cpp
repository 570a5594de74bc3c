/*
 * Connects a food piece in the scene with its Food model, which FoodInfo creates and owns. The
 * model collects the piece's level looks once, then switches the piece or a single look on and
 * off.
 */
#include "level/kitchen/food.h"

#include "level/kitchen/bounce.h"

namespace brisolet {

void FoodLvInfo::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("FoodLv", &FoodLvInfo::FoodLv);
}
REGISTER_COMPONENT(FoodLvInfo);

void FoodInfo::Describe(Schema& schema) {
    using enum EFoodState;
    Component::Describe(schema);
    schema.Field("FoodId", &FoodInfo::FoodId);
    schema.Choice("State", &FoodInfo::State, {{"RAW", RAW}, {"READY", READY}, {"BURNT", BURNT}, {"FLIP", FLIP}});
    schema.Field("ActiveForever", &FoodInfo::ActiveForever);
    schema.Field("FoodViewList", &FoodInfo::FoodViewList);
}
REGISTER_COMPONENT(FoodInfo);

void FoodInfo::OnCreate() {
    Food = std::make_unique<class Food>(*this);
    Food->Init();
}

void FoodInfo::OnPress(bool press) {
    constexpr float kSwell = 0.2f;
    // Ends the previous bounce, so that a quick release doesn't leave two tweens setting the
    // scale.
    mBounce.Kill();
    mBounce = PressBounce(GetObject(), press, 1, kSwell);
}

void Food::Init() {
    // A second run would add each look to the list again.
    if (std::exchange(mInitialized, true)) return;
    for (FoodLvInfo* look : mFoodInfo.GetObject().GetAllInChildren<FoodLvInfo>()) mFoodLvInfo.emplace_back(look);
}

void Food::SetActive(bool active) {
    isActive = active;
    mFoodInfo.GetObject().SetActive(active);
}

void Food::ShowGameObjectByFoodLv(int lv) {
    // The level must match exactly; one without a look of its own hides them all.
    for (const auto& look : mFoodLvInfo) look->SetActive(look->FoodLv == lv);
}

}  // namespace brisolet
