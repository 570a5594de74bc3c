#pragma once

#include "shell/window/window.h"

namespace brisolet {

/// The end of an event's map. It pays the last chest, and only then lets the player go back.
class HuoDongSceneFinishWnd final : public BaseWindow {
public:
    /// Takes the chest's marker on the map.
    void Bind(const auto& chestInfo) { mChapterChestId = chestInfo.ChapterChestId; }
    /// Only the first call pays.
    void AddShareReward();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnClickButtonConfirm();
    void OnClickButtonClose();
    void OnShared();

    int mChapterChestId = 0;  ///< of the marker, which is all that is needed of it
    Handle<Object> mGameObject;
    Handle<Object> mButtonConfirm;
    Handle<Object> mButtonClose;  ///< shown once the reward is taken
    bool mJiangLiGot = false;
    Handle<Object> mButtonShare;
    Handle<Object> mItemConttrolShare;  ///< what a share would pay
    int mShareRewardBaseId = 90;
    bool mJiangLiGot_share = false;
    Handle<Object> mTextureGlobal;
    Handle<Object> mTextureGift;
};

}  // namespace brisolet
