/*
 * Holds a chest with its table row, and gives the derived windows a restaurant's poster and the
 * chest's reward; Bind must come before Rewards, which reads that row.
 */
#include "map/windows/chest_wnd.h"

#include "data/tables.h"
#include "ui/objects.h"

namespace brisolet {

void ChestWnd::Bind(ChapterChestInfo& chest) {
    mchapterChestInfo = chest;
    mChapterChestBase = chest.Row();
}

Object* ChestWnd::ShowPoster(const ChapterChestInfo& restaurant) const {
    constexpr float kPixelsPerUnit = 100;
    const Object* poster = restaurant.GetNotOpenRestaurantTipObj();
    if (!poster) return nullptr;
    Object& copy = ui::AddChild(*At(GetObject(), "AnchorCenter/GameObject"), *poster);
    copy.SetLocalScale({kPixelsPerUnit, kPixelsPerUnit, 0});
    return &copy;
}

std::vector<RewardPart> ChestWnd::Rewards() const {
    const RewardBase* reward = RewardBaseManager::Instance().GetItem(mChapterChestBase->Reward);
    if (!reward) return {};
    auto parts = PartsOf(*reward);
    // Swapping is needed only when both are paid. With one of them alone, a second part may not
    // exist.
    if (reward->Dimond > 0 && reward->Gold > 0) std::swap(parts[0], parts[1]);
    return parts;
}

}  // namespace brisolet
