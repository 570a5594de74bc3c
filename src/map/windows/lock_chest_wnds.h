#pragma once

#include "map/windows/chest_wnd.h"

namespace brisolet {

/// A chest that wants more keys. Confirming takes the player to a point that still holds one.
class LockedChestWnd : public ChestWnd {
protected:
    void BindButtons(void (*close)());
    void ShowKeys() const;
    void ListRewards() const;
};

/// For any kind of chest but the two below.
class LockChestWnd final : public LockedChestWnd {
public:
    void Bind(const ChapterChestBase& row) { mChapterChestBase = &row; }

private:
    void OnCreate() override { BindButtons(Window<LockChestWnd>::Close); }
    void OnFirstFrame() override;
};

/// For a restaurant.
class LockChestRestWnd final : public LockedChestWnd {
private:
    void OnCreate() override { BindButtons(Window<LockChestRestWnd>::Close); }
    void OnFirstFrame() override;
};

/// For the end of the chapter.
class LockChestEndWnd final : public LockedChestWnd {
private:
    void OnCreate() override { BindButtons(Window<LockChestEndWnd>::Close); }
    void OnFirstFrame() override;
};

}  // namespace brisolet
