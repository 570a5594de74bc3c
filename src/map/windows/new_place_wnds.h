#pragma once

#include "map/windows/chest_wnd.h"

namespace brisolet {

/// Celebrates that there are keys enough for a new place. Its share button stays hidden while the game can't share.
class NewPlaceWnd : public ChestWnd {
protected:
    void BindShareButton(std::string_view picture, int rewardId);
    /// False when the chest has no button to scroll to.
    bool CenterOnChest() const;

private:
    void OnShared();

    int mShareRewardBaseId = 0;
};

/// Takes leave of a restaurant with its poster. Closing it opens the next one.
class NewRegionOpenWnd final : public NewPlaceWnd {
private:
    void OnCreate() override;
    void OnFirstFrame() override;
    const ChapterChestInfo* FindRestaurantBefore() const;
    void ShowRewards() const;
    void OnClickButtonClose();
};

/// Closing it scrolls to the chapter's last chest, which the player then opens.
class NewChapterOpenWnd final : public NewPlaceWnd {
private:
    void OnCreate() override;
    void OnClickButtonClose();
};

}  // namespace brisolet
