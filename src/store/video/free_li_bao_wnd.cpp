/*
 * Offers one reward pack for a video. Bind looks up the pack and fills the cells, the confirm
 * button plays the video, and OnVideoDone grants the pack, closes the window and refreshes the
 * resources shown. Bind has to be called before the video ends, as AddVideoReward pays nothing
 * without a pack.
 */
#include "store/video/free_li_bao_wnd.h"

#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/motion/tween.h"
#include "shell/main_script.h"
#include "store/claims.h"
#include "store/resources_wnd.h"
#include "store/reward_wnd.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/sprite.h"

namespace brisolet {
namespace {

using enum RewardPart::EKind;

std::string AmountOf(const RewardPart& part) {
    // Unlimited hearts are an amount of time, so 30 reads as thirty minutes; the other kinds use
    // the part's own text.
    return part.Kind == UnlimitedHearts ? Localize("{0}分钟", part.Amount) : part.Text(part.Kind == Diamonds);
}

}  // namespace

void FreeLiBaoWnd::OnCreate() {
    mItemGrid = Find<ui::Grid>("AnchorCenter/Grid");
    mEffect = Find("AnchorCenter/Effect");
    for (size_t i = 0; i < mItemControl.size(); ++i) {
        // The first cell has no number in its name: ItemControl, ItemControl1, ItemControl2.
        mItemControl[i] = Find(i == 0 ? std::string("AnchorCenter/Grid/ItemControl")
                                      : fmt::format("AnchorCenter/Grid/ItemControl{}", i));
    }
    Tween::AfterRealTime(this, 0.2f, [this] { mEffect->SetActive(true); });
    On("OnClickButtonConfirm", [] { MainScript::PlayVideo("FreePack", {Owner::Program(), OnVideoDone}); });
    On("OnClickButtonClose", [this] {
        mEffect->SetActive(false);
        Window<FreeLiBaoWnd>::Close();
    });
}

void FreeLiBaoWnd::Bind(int rewardId) {
    mRewardBase = RewardBaseManager::Instance().GetItem(rewardId);
    const auto parts = PartsInOrder(mRewardBase, {Diamonds, Gold, RewardPart::EKind::Item, UnlimitedHearts});
    // Parts beyond the third get no cell, though the whole pack is granted. Cells without a part
    // are left as they are.
    for (size_t i = 0; i < std::min(parts.size(), mItemControl.size()); ++i) {
        const auto& cell = mItemControl[i];
        cell->SetActive(true);
        At<ui::Sprite>(*cell, "Sprite/SpriteIcon")->SetSprite(parts[i].Icon);
        At<ui::Label>(*cell, "Sprite/Label")->SetText(AmountOf(parts[i]));
        At<ui::Label>(*cell, "Sprite/LabelName")->SetLocalized(parts[i].Name);
    }
}

void FreeLiBaoWnd::OnVideoDone() {
    // The video's callback is static, so it looks for the window instead of holding on to it. The
    // grant comes before Close because the pack is known only to the window.
    Window<FreeLiBaoWnd>::IfOpen(&FreeLiBaoWnd::AddVideoReward);
    Window<FreeLiBaoWnd>::Close();
    ResourcesWnd::Refresh();
}

void FreeLiBaoWnd::AddVideoReward() {
    if (!mRewardBase) return;
    // Remembers which pack was taken, by its reward id.
    Player().UserAttrib().VideoFreeLiBao = mRewardBase->RewardID;
    RewardWnd::Grant(mRewardBase);
}

}  // namespace brisolet
