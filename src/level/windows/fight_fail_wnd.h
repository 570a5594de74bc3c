#pragma once

#include "level/windows/goal_panel.h"
#include "shell/window/window.h"

namespace brisolet {

struct LiBaoPayBase;
struct ShopItem;

/// The lost level: how far the player got, advice, an offer, and the ways on.
class FightFailWnd final : public BaseWindow {
public:
    /// Takes the offer away, once its gift pack has been delivered.
    void CloseLiBao();
    void BindBuyDone();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnClickButtonContinue();
    void OnClickButtonClose();
    void OnClickButtonVedio();
    void OnClickButtonLiBao();
    void OnClickButtonItem(Object& sender);
    void FillChallenge();
    void FillAdvice();
    void InitLiBao();
    void OfferPack();
    void OfferItem();

    GoalPanel mGoal;
    Handle<ui::Label> mLabelDesc;
    Handle<ui::Label> mLabelDesc1;
    Handle<ui::Label> mLabelLianJi;  ///< advice for the level's target
    Handle<Object> mSpriteHeart;
    Handle<Object> mButtonContinue;  ///< to try again
    Handle<Object> mButtonVedio;     ///< to the upgrades
    Handle<Object> mButtonMap;       ///< of a challenge, back to the map
    Handle<Object> mSpriteVideo;     ///< a free upgrade is waiting
    Handle<ui::Sprite> mTextureRen;  ///< the chef
    Handle<Object> mSpriteTip;
    Handle<ui::Label> mLabelTip;
    Handle<ui::Grid> mItemLiBaoGrid;
    Handle<Object> mItemControlLiBao;
    Handle<Object> mItemControlItem;
    // At most one of these is on offer.
    const LiBaoPayBase* mLiBaoPayBase = nullptr;
    const ShopItem* mShopBase = nullptr;
};

}  // namespace brisolet
