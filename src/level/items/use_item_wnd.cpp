/*
 * Fills the item offer and passes the player's answer to the handlers its opener has set.
 * SetMessage writes the texts and lets SetWindowStyle dress the window for using or buying;
 * confirm and a watched video then both go through Accept, which may close the window, while
 * cancel calls its handler directly. The handlers have to be set before the player can click.
 */
#include "level/items/use_item_wnd.h"

#include "data/player_data_helper.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "level/windows/adverts.h"
#include "shell/main_script.h"
#include "store/shop/shop_wnd.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace brisolet {

void UseItemWnd::OnCreate() {
    mLabelTitle = Find<ui::Label>("AnchorCenter/LabelTitle");
    mLabelContent = Find<ui::Label>("AnchorCenter/LabelContent");
    mButtonConfirm = Find("AnchorCenter/ButtonConfirm");
    mButtonCancel = Find("AnchorCenter/ButtonCancel");
    mButtonVideo = Find("AnchorCenter/ButtonVideo");
    mItemControl = Find("AnchorCenter/ItemControl");
    mButtonLabelConfirm = mButtonConfirm->Find<ui::Label>("Label");
    mSpriteIcon = mItemControl->Find<ui::Sprite>("SpriteIcon");
    mSpriteNum = mItemControl->Find("SpriteNum");
    mLabelNum = mItemControl->Find<ui::Label>("SpriteNum/Label");
    mSpritePrice = mItemControl->Find("SpritePrice");
    mLabelPrice = mItemControl->Find<ui::Label>("SpritePrice/Label");
    mSpriteResource = Find("AnchorCenter/SpriteResource");
    mSpriteResourceLabel = mSpriteResource->Find<ui::Label>("Label");
    // ITEM relies on these being hidden from the start; ITEM_BUY turns on what it needs.
    for (const auto& hidden : {mSpritePrice, mSpriteResource, mButtonVideo}) hidden->SetActive(false);
    On("OnClickButtonConfirm", [this] { Accept(ConfirmHandler); });
    On("OnClickButtonCancel", [this] { CancleHandler(); });
    On("OnClickButtonAdd", [] { Window<ShopWnd>::Open()->Bind(EShopWnd::GEM); });
    On("OnClickButtonVideo", &UseItemWnd::OnClickButtonVideo);
}

void UseItemWnd::SetMessage(std::string_view title, std::string_view content, EUseItemWndStyle style, bool autoClose,
                            int itemId) {
    mLabelTitle->SetText(title);
    // For a known item Ask replaces this text, so it lasts only if SetWindowStyle finds no table
    // row.
    mLabelContent->SetText(content);
    mAutoClose = autoClose;
    SetWindowStyle(style, itemId);
}

void UseItemWnd::SetWindowStyle(EUseItemWndStyle style, int itemId) {
    const ItemBase* item = ItemBaseManager::Instance().GetItem(itemId);
    if (!item) return;
    if (style == EUseItemWndStyle::ITEM) {
        Ask("使用 {0} ?", *item);
        mLabelNum->SetNumber(Player().BackPack().FindItemCountWaitBase(itemId));
    } else if (style == EUseItemWndStyle::ITEM_BUY) {
        Ask("购买 {0} ?", *item);
        // The price takes the place of the owned count.
        mSpriteNum->SetActive(false);
        mSpritePrice->SetActive(true);
        mSpriteResource->SetActive(true);
        mLabelPrice->SetNumber(item->BuyGoldOne);
        UpdateZuan();
        // Decided once, when the style is set, not at the click.
        mButtonVideo->SetActive(IsRescueVideoOnOffer());
    }
}

void UseItemWnd::Ask(std::string_view question, const ItemBase& item) {
    mSpriteIcon->SetSprite(item.Icon);
    // The name is localized first and then put into the {0} of the localized question.
    mLabelContent->SetText(Localize(question, Localize(item.Name)));
    At<ui::Label>(GetObject(), "AnchorCenter/LabelDesc")->SetLocalized(item.Desc);
    mButtonLabelConfirm->SetLocalized("好的");
}

void UseItemWnd::UpdateZuan() {
    mSpriteResourceLabel->SetNumber(PlayerDataHelper::Gem);
}

void UseItemWnd::OnClickButtonVideo() {
    // The reward hangs on the callback, so the click alone grants nothing.
    MainScript::PlayVideo("FreeLife", {this, &UseItemWnd::AddVideoReward});
}

void UseItemWnd::Accept(const Callback& handler) {
    // The handler runs before the close, and mAutoClose is the value from the latest SetMessage.
    handler();
    if (mAutoClose) Window<UseItemWnd>::Close();
}

}  // namespace brisolet
