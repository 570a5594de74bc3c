#include "store/shop/li_bao_wnd.h"

#include "data/consts.h"
#include "data/tables.h"
#include "shell/ui_helper.h"
#include "store/shop/purchases.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace brisolet {
namespace {

using enum RewardPart::EKind;

constexpr Color kNewPlayerRed = Rgb(0xdc474a);

void FillCell(const Object& cell, const RewardPart& part, bool forNewPlayers) {
    At<ui::Sprite>(cell, "Sprite/SpriteIcon")->SetSprite(part.Icon);
    At<ui::Label>(cell, "Sprite/LabelName")->SetLocalized(part.Name);

    const auto amount = At<ui::Label>(cell, "Sprite/Label");
    const bool isCurrency = part.Kind == Diamonds || part.Kind == Gold;
    amount->SetText(isCurrency ? std::to_string(part.Amount) : part.Text(false));
    if (forNewPlayers && isCurrency) amount->SetOutlineColor(kNewPlayerRed);
    if (forNewPlayers && !isCurrency) {
        amount->SetColor(kNewPlayerRed);
        amount->SetOutline(0);
    }
}

/// The cells stand in one column, so however few are shown they are centred.
void FillCells(const Object& grid, const RewardBase& reward, bool forNewPlayers) {
    const std::vector<RewardPart> parts = PartsOf(reward);
    for (int i = 0; i < grid.ChildCount(); ++i) {
        Object& cell = *grid.Child(i);
        cell.SetActive(i < std::ssize(parts));
        if (cell.IsActiveSelf()) FillCell(cell, parts[i], forNewPlayers);
    }
}

}  // namespace

void LiBaoWnd::OnCreate() {
    ShowChild("AnchorCenter/Grid", false);
    ShowChild("AnchorCenter/Grid1", false);
    On("OnClickButtonConfirm", [this] { BuyGiftPack(mLiBaoPayBase); });
    On("OnClickButtonClose", Window<LiBaoWnd>::Close);
}

void LiBaoWnd::Bind(int id) {
    mLiBaoPayBase = LiBaoPayBaseManager::Instance().GetItem(id, Consts::LIBAO_PLATFORM);
    if (!mLiBaoPayBase) return;
    const LiBaoPayBase& pack = *mLiBaoPayBase;
    const Object& center = *At(GetObject(), "AnchorCenter");
    ShowGiftPackPicture(center, pack);
    At<ui::Label>(center, "SpriteTitle/Label")->SetLocalized(pack.Name);
    At(center, "SpriteZhe")->SetActive(pack.Zhe > 0);
    At<ui::Label>(center, "SpriteZhe/LabelZhe")->SetText(UIHelper::GetZheText(pack.Zhe));
    At<ui::Label>(center, "ButtonConfirm/Label")->SetText(UIHelper::GetLocalPrice(pack.ID, pack.RMB, pack.RMBios));

    const bool forNewPlayers = pack.Group == ELiBaoGroup::NEW_PLAYER;
    At(center, "TextureBg/SpriteBg")->SetActive(!forNewPlayers);
    At(center, "TextureBg/SpriteBg1")->SetActive(forNewPlayers);
    At(center, "Grid")->SetActive(!forNewPlayers);
    At(center, "Grid1")->SetActive(forNewPlayers);
    const RewardBase* reward = RewardBaseManager::Instance().GetItem(pack.Reward);
    if (!reward) return;
    FillCells(*At(center, forNewPlayers ? "Grid1" : "Grid"), *reward, forNewPlayers);
}

}  // namespace brisolet
