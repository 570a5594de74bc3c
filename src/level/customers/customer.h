#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "level/numbers/dishes.h"

namespace brisolet {

class Animator;
class Drawable;

/// One of a level's customers. All are made at the start; the level sends them in and moves them.
class Customer {
public:
    enum class ECustomerState { NONE, MOVEIN, WAIT, ANGRY, ANGRY2, MOVEOUT };

    static constexpr float MOVE_SPEED = 3.8f;
    static constexpr int MOVE_START_X = 12;
    // The sides that `Reset` takes.
    static constexpr int kLeft = 0, kRight = 1, kEitherSide = -1;

    bool isActive = false;
    Handle<Object> mGameObject;
    /// Every part that the model draws, hidden ones included: the sprites on its bones and its particles.
    std::vector<Handle<Drawable>> mSpriteRendererList;
    DishList mNeedAliasList;  ///< still to be served
    int mPosition = -1;       ///< the seat
    ECustomerState mState = ECustomerState::NONE;
    int mUsedGold = 0;  ///< spent so far, on every visit

    void Init();
    /// Binds the model, and collects its parts once, so that a change of layer need not search it again.
    void InitGameObject(Object& model);
    void ClearGameObject();
    void SetActive(bool active);
    /// Hides the customer off that side of the screen.
    void Reset(int side);
    void SetSortingLayer(int layer) { mSortingLayer = layer; }
    void ChangeSortingLayerWait();
    void ChangeSortingLayerMove();

    /// Null dishes are left out.
    void SetNeedList(const RegionAliasBase* first, const RegionAliasBase* second, const RegionAliasBase* third);
    const RegionAliasBase& GetNeedList(int idx) const { return *mNeedAliasList.at(idx); }
    void RemoveNeedList(int idx) { mNeedAliasList.erase(mNeedAliasList.begin() + idx); }
    bool IsClearNeedList() const { return mNeedAliasList.empty(); }
    void AddUsedGold(int gold) { mUsedGold += gold; }
    /// The tip.
    int ComputerFee() const;

    void OnUpdate();
    /// The level's last customer comes from the side nearer to the seat.
    void MoveIn(int seat, bool immediatly, bool last);
    void Wait();
    void MoveOut() { Leave("Move"); }
    void MoveOutAngry() { Leave("Sad_Move"); }
    void Angry();
    void Angry2();
    void Happy() { PlayAction("Happy_Frist"); }
    void HappyAll() { PlayAction("Happy_End"); }
    /// Blends into that state of the model's animation over `transitionDuration` seconds, entering it
    /// `normalizedTime` seconds in. The model's clips make up one layer, 0.
    void PlayAction(std::string_view action, float transitionDuration = 0, int layer = 0, float normalizedTime = 0);

private:
    void Leave(std::string_view walk);
    /// One frame's step; true on arrival.
    bool WalkTowards(float x);
    void TakeSeat();
    void DrawIn(int layer);

    Handle<Animator> mAnimator;
    int mMoveOutX = 10;
    int mSortingLayer = 0;
    bool mInitialized = false;
};

}  // namespace brisolet
