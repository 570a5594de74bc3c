#pragma once

#include <memory>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/object.h"

namespace brisolet {

class Food;

/// One upgrade level's look of a food piece.
class FoodLvInfo final : public Component {
public:
    static void Describe(Schema& schema);

    int FoodLv = 0;

    void SetActive(bool active) { GetObject().SetActive(active); }
};

/// A food piece under a machine: one food in one state.
class FoodInfo final : public Component {
public:
    enum class EFoodState { RAW, READY, BURNT, FLIP };

    static void Describe(Schema& schema);

    int FoodId = 0;
    EFoodState State = EFoodState::RAW;
    /// It is shown, and if READY counts as food, whenever the machine is emptied.
    bool ActiveForever = false;
    /// For a combined piece, exactly the ready foods with which it is shown.
    std::vector<int> FoodViewList;
    /// Null until the piece is first shown.
    std::unique_ptr<class Food> Food;

    /// Bounces the piece.
    void OnPress(bool press);

private:
    void OnCreate() override;

    Tween mBounce;
};

/// The model of a food piece.
class Food final : public Tracked {
public:
    explicit Food(FoodInfo& info) : mFoodInfo(info) {}

    bool isActive = false;

    int FoodId() const { return mFoodInfo.FoodId; }
    FoodInfo::EFoodState State() const { return mFoodInfo.State; }
    bool AcitveForever() const { return mFoodInfo.ActiveForever; }
    const std::vector<int>& FoodViewList() const { return mFoodInfo.FoodViewList; }

    void Init();
    void SetActive(bool active);
    /// Shows the looks of that upgrade level and hides the others.
    void ShowGameObjectByFoodLv(int lv);

private:
    FoodInfo& mFoodInfo;
    bool mInitialized = false;
    std::vector<Handle<FoodLvInfo>> mFoodLvInfo;
};

}  // namespace brisolet
