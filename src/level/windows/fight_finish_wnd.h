#pragma once

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

/// The won level: what it paid, and what there is to unlock next.
class FightFinishWnd final : public BaseWindow {
public:
    /// Diamonds, gold without that of combos, combo gold, and keys.
    void Bind(int zuan, int gold, int combo, int card);
    /// Pays the gold once or twice more for a watched video; only the first call does.
    void AddGold();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnClickButtonVedio();
    void ShowGold(int gold, int combo);
    void FillUnlockTip();
    void FillVideoButton();
    void HideVideoButton();
    void AnimateMultiplied(int multiplier);

    Handle<Object> mItemControl0;  ///< diamonds
    Handle<Object> mItemControl1;  ///< gold
    Handle<Object> mItemControl2;  ///< keys
    Handle<ui::Label> mLabelZuan;
    Handle<ui::Label> mLabelGold;
    Handle<ui::Label> mLabelCombo;
    Handle<ui::Label> mLabelx2;
    Handle<ui::Sprite> mSpriteGold;
    Handle<Object> mSpriteDouble;
    Handle<ui::Label> mLabelVideoFinishTip;
    Handle<Object> mButtonContinue;
    Handle<Object> mButtonVedio;
    Handle<ui::Label> mLabelVedio;
    Handle<Object> mSpriteTip;
    Handle<ui::Label> mLabelTip;
    Handle<ui::Sprite> mSpriteTipIcon;
    Handle<ui::Sprite> mTextureRen;   ///< the chef
    Handle<ui::Sprite> mTextureRen2;  ///< the chef's wink
    Handle<Object> mButtonShare;
    int mZuan = 0;
    int mGold = 0;
    int mCombo = 0;
    int mCard = 0;
    int mTotalGold = 0;  ///< what a video adds
    bool mHaveAddGold = false;
};

}  // namespace brisolet
