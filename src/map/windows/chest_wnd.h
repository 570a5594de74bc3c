#pragma once

#include <vector>

#include "map/city/chapter_chest_info.h"
#include "shell/ui_helper.h"
#include "shell/window/window.h"

namespace brisolet {

/// What the windows about one chest of the map share.
class ChestWnd : public BaseWindow {
public:
    void Bind(ChapterChestInfo& chest);

protected:
    /// Hangs a copy of that restaurant's poster in "AnchorCenter/GameObject"; null when it has none.
    Object* ShowPoster(const ChapterChestInfo& restaurant) const;
    /// What the chest pays, the gold first.
    std::vector<RewardPart> Rewards() const;

    Handle<ChapterChestInfo> mchapterChestInfo;
    const ChapterChestBase* mChapterChestBase = nullptr;
};

}  // namespace brisolet
