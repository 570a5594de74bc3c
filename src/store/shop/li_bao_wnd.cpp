/*
 * Fills the window for one gift pack and starts its order. OnCreate finds two sets of cells and
 * backgrounds and hides both grids; Bind then looks up the pack, shows the set that fits its group
 * and writes the pack's reward into the cells.
 */
#include "store/shop/li_bao_wnd.h"

#include "data/consts.h"
#include "data/tables.h"
#include "shell/ui_helper.h"
#include "store/shop/purchases.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/sprite.h"

namespace brisolet {
namespace {

using enum RewardPart::EKind;

constexpr Color kNewPlayerRed = Rgb(0xdc474a);

void FillCell(const Object& cell, const RewardPart& part, bool forNewPlayers) {
    At<ui::Sprite>(cell, "Sprite/SpriteIcon")->SetSprite(part.Icon);
    At<ui::Label>(cell, "Sprite/LabelName")->SetLocalized(part.Name);

    const auto amount = At<ui::Label>(cell, "Sprite/Label");
    // Diamonds and gold show the bare number, while other parts use their own text. For new
    // players the first kind gets a red outline, the second red letters without one.
    const bool isCurrency = part.Kind == Diamonds || part.Kind == Gold;
    amount->SetText(isCurrency ? std::to_string(part.Amount) : part.Text(false));
    if (forNewPlayers && isCurrency) amount->SetOutlineColor(kNewPlayerRed);
    if (forNewPlayers && !isCurrency) {
        amount->SetColor(kNewPlayerRed);
        amount->SetOutline(0);
    }
}

/// The cells stand in one column, so however few are shown they are centred.
template <size_t N>
void FillCells(const std::array<Handle<Object>, N>& cells, const RewardBase& reward, bool forNewPlayers) {
    const std::vector<RewardPart> parts = PartsOf(reward);
    // Cells without a part are hidden and parts without a cell are left out: two parts in four
    // cells show two, five parts in three cells the first three.
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->SetActive(i < parts.size());
        if (i < parts.size()) FillCell(*cells[i], parts[i], forNewPlayers);
    }
}

}  // namespace

void LiBaoWnd::OnCreate() {
    mItemGrid = Find<ui::Grid>("AnchorCenter/Grid");
    mItemGrid1 = Find<ui::Grid>("AnchorCenter/Grid1");
    for (size_t i = 0; i < mItemControl.size(); ++i) {
        // Both grids name their cells alike, ItemControl, ItemControl1 and so on, so the search
        // has to start from the grid itself.
        mItemControl[i] = mItemGrid->Find(i == 0 ? std::string("ItemControl") : fmt::format("ItemControl{}", i));
    }
    for (size_t i = 0; i < mItemControl1.size(); ++i) {
        mItemControl1[i] = mItemGrid1->Find(i == 0 ? std::string("ItemControl") : fmt::format("ItemControl{}", i));
    }
    mTextureBg = Find("AnchorCenter/TextureBg/SpriteBg");
    mTextureBg1 = Find("AnchorCenter/TextureBg/SpriteBg1");
    mLabelTitle = Find<ui::Label>("AnchorCenter/SpriteTitle/Label");
    mLabelPriceNow = Find<ui::Label>("AnchorCenter/LabelPriceNow");
    mLabelPriceOld = Find<ui::Label>("AnchorCenter/LabelPriceOld");
    mLabelZhe = Find<ui::Label>("AnchorCenter/SpriteZhe/LabelZhe");
    mLabelPrice = Find<ui::Label>("AnchorCenter/ButtonConfirm/Label");
    mItemGrid->SetActive(false);
    mItemGrid1->SetActive(false);
    // Reads the pack at the press, since Bind stores it after this has run.
    On("OnClickButtonConfirm", [this] { BuyGiftPack(mLiBaoPayBase); });
    On("OnClickButtonClose", Window<LiBaoWnd>::Close);
}

void LiBaoWnd::Bind(int id) {
    mLiBaoPayBase = LiBaoPayBaseManager::Instance().GetItem(id, Consts::LIBAO_PLATFORM);
    if (!mLiBaoPayBase) return;
    const LiBaoPayBase& pack = *mLiBaoPayBase;
    ShowGiftPackPicture(*At(GetObject(), "AnchorCenter"), pack);
    mLabelTitle->SetLocalized(pack.Name);
    ShowChild("AnchorCenter/SpriteZhe", pack.Zhe > 0);
    mLabelZhe->SetText(UIHelper::GetZheText(pack.Zhe));
    mLabelPrice->SetText(UIHelper::GetLocalPrice(pack.ID, pack.RMB, pack.RMBios));

    const bool forNewPlayers = pack.Group == ELiBaoGroup::NEW_PLAYER;
    // Both sets are switched, so a second Bind to a pack of the other group leaves nothing of the
    // first set visible.
    mTextureBg->SetActive(!forNewPlayers);
    mTextureBg1->SetActive(forNewPlayers);
    mItemGrid->SetActive(!forNewPlayers);
    mItemGrid1->SetActive(forNewPlayers);
    const RewardBase* reward = RewardBaseManager::Instance().GetItem(pack.Reward);
    // Title and price are written by now; a missing reward row leaves just the cells as they were.
    if (!reward) return;
    if (forNewPlayers) return FillCells(mItemControl1, *reward, true);
    FillCells(mItemControl, *reward, false);
}

}  // namespace brisolet
