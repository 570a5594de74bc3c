#pragma once

#include "engine/core/date_time.h"
#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

struct LiBaoPayBase;
struct ShopItem;
struct ShopPay;

enum class EShopWnd { ITEM, GEM, LIBAO };

/// Boosters for diamonds; diamond packs and gift packs for money.
class ShopWnd final : public BaseWindow {
public:
    /// `title` shows the banner that says that diamonds are missing.
    void Bind(EShopWnd type, bool title = false);
    /// Rebuilds the tab from the tables and the player record.
    void InitType();
    /// Takes the banner down once a purchase has been delivered: diamonds are no longer missing.
    void HideTitle();

private:
    void OnCreate() override;

    void InitItem();
    void AddItem(const ShopItem& offer);
    void InitGem();
    void AddGem(const ShopPay& pack);

    // The gift-pack tab (shop_wnd_gift_packs.cpp)
    void InitLiBao();
    void AddLiBao(const LiBaoPayBase& pack);
    void LiBaoCheckRed();

    /// A tab that the player picks. The banner belongs to the tab that the shop was opened on.
    void PickTab(EShopWnd type);
    void OnToggleLiBao();
    void OnClickButtonItem(Object& sender);
    void OnClickButtonGem(Object& sender);
    void OnClickButtonLiBao(Object& sender);
    void OnClickButtonClose();

    EShopWnd mType = EShopWnd::ITEM;
    Handle<ui::ScrollView> mScrollView;
    Handle<ui::Grid> mItemGrid;
    Handle<Object> mItemControlItem;
    Handle<ui::Grid> mItemGemGrid;
    Handle<Object> mItemControlGem;
    Handle<ui::Table> mItemLiBaoTable;
    Handle<ui::Grid> mItemLiBaoGrid;
    Handle<Object> mItemControlLiBao;
    Handle<ui::Grid> mItemLiBaoLimitGrid;  ///< for offers with a time limit, of which there are none
    Handle<Object> mItemControlLiBaoLimit;
    Handle<ui::Toggle> mToggleItem;
    Handle<ui::Toggle> mToggleGem;
    Handle<ui::Toggle> mToggleLiBao;
    Handle<Object> mTransformTitle;
    Handle<Object> mButtonLiBao;

    // The purchase started last.
    const ShopPay* mUserPay = nullptr;
    const LiBaoPayBase* mLiBaoPayBase = nullptr;
    int payType = 0;  ///< 0 a diamond pack, 1 a gift pack

    // A limited offer's countdown. No offer has one yet, so the text stays empty.
    std::string mTopLiBaoTime;
    DateTime mHolidayLiBaoEndDate;
};

}  // namespace brisolet
