#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/object.h"
#include "level/numbers/dishes.h"
#include "ui/fwd.h"

namespace brisolet {

class Customer;

/// A seat's order bubble, which also keeps its customer's patience. Times are seconds of game time.
class AliasBox final : public Component {
public:
    using OnRemoveFinishHandler = Callback;
    using OnAddTimeFinishHandler = Callback;

    int mLinkCustomerIdx = -1;  ///< in `GameLevel::mCustomerList`
    int mIdx = 0;               ///< the seat

    /// How a dish's picture is sized and turned in a bubble.
    static Vec3 ScaleOf(const RegionAliasBase& dish) { return Vec3(dish.UiScale, dish.UiScale, 0) / 1000.0f; }
    static float AngleOf(const RegionAliasBase& dish) { return static_cast<float>(dish.UiRotate) / 1000; }

    void SetActive(bool active) { mGameObject->SetActive(active); }
    bool isActive() const { return mGameObject->IsActiveSelf(); }
    /// Shows the bubble, growing from nothing.
    void PopIn();
    /// Null while the seat is free.
    Customer* GetLinkCustomer() const;
    /// The dishes still wanted; none while the bubble is hidden.
    DishSpan ShownOrder() const;

    void ShowAliasList(DishSpan needAliasList);
    /// Empties the bubble, unlinks its customer and stops the patience.
    void ResetShowAliasList();
    /// The dish at that place in the order was served. After the `last` one has gone, the handler runs.
    void RemoveALiasList(int idx, bool last, OnRemoveFinishHandler RemoveFinishHandler);
    Object& GetAliasListObj(int idx) const { return *mShowAliasList.at(idx); }

    void StartTimeCD(float maxTime);
    void PauseTimeCD() { mUpdateTime = false; }
    void ResumeTimeCD() { mUpdateTime = true; }
    bool IsPauseTimeCD() const { return !mUpdateTime; }
    void SetTimeForce(float elapsed) { mTime = elapsed; }
    /// Gives back a third of the patience, or `all`, at once. The bar follows after `delay`, over `cd` seconds,
    /// and then the handler runs. The caller pauses the timer first, and resumes it in the handler.
    void AddTime(bool all, float cd, float delay, OnAddTimeFinishHandler AddTimeFinishHandler);
    /// At most half of the patience is used.
    bool IsSliderPercent50Up() const { return mTime <= mMaxTime * 0.5f; }
    /// 1 is full. The customer's mood follows.
    void SetSliderValue(float value);
    float GetSliderValue() const;

    // The markers on the bar.
    ui::Sprite& GetSliderSpriteCake() const;
    ui::Sprite& GetSliderSpriteFreeze() const;
    ui::Sprite& GetSliderSpriteZan() const;

private:
    enum class EStage { Unset = -1, Calm, Angry, Furious };

    void OnCreate() override;
    void OnFrame() override;
    void RunPatienceDown();
    void EnterStage(EStage stage);
    void FillBar();
    void LayOut();
    void HideMarkers();

    void CheckOff(Handle<Object> slot, int combo, Callback done);
    void FadeCheck(Handle<Object> slot, Callback done);
    void AwardLike();

    Handle<Object> mGameObject;
    Handle<ui::Sprite> mSpriteCD0;
    Handle<ui::ProgressBar> mSlider0;
    Handle<ui::Sprite> mSliderSprite;
    Handle<ui::Grid> mGrid;
    Handle<ui::Grid> mGridOk;
    Handle<Object> mItemControlOk;
    Handle<ui::Sprite> mSliderSpriteCake;
    Handle<ui::Sprite> mSliderSpriteFreeze;
    Handle<ui::Sprite> mSliderSpriteZan;
    std::vector<Handle<Object>> mShowAliasList;
    std::vector<Handle<Object>> mItemControlOkList;
    EStage mSliderColor = EStage::Unset;
    float mTime = 0;
    bool mUpdateTime = false;
    float mMaxTime = 0;
    bool mIsLikeAwarded = false;  ///< its marker has flown off, and stays away
    Tween mLeaving;               ///< the wait after the last dish has gone
};

}  // namespace brisolet
