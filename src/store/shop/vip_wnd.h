#pragma once

#include <string>

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

struct ZhouKaPayBase;

/// Sells the weekly card and, while one runs, hands out its gift once each online day.
class VipWnd final : public BaseWindow {
public:
    static bool HasCard();
    /// The online date is known, and that day's gift is not taken yet.
    static bool IsGiftWaiting();

    void Init();
    void OnWindowReopen() override;

private:
    void OnCreate() override;
    void OnFirstFrame() override { Init(); }
    void OnFrame() override { ShowTimeLeft(); }

    void ShowTexts(const ZhouKaPayBase& card);
    void ShowTimeLeft();
    void OnClickButtonConfirm();

    const ZhouKaPayBase* mZhouKaPayBase = nullptr;
    std::string mPriceString;
    Handle<ui::Label> mLabelTitle;  ///< keeps the layout's text
    Handle<Object> mButtonConfirm;
    Handle<ui::Label> mLabelButton;
    Handle<ui::Label> mLabelButtonTip;
    Handle<ui::Label> mLabelButtonGot;
    Handle<ui::Label> mLabelName;
    Handle<ui::Label> mLabelTime;
    Handle<ui::Label> mLabelGoldEachDay;
    Handle<ui::Label> mLabelHaveGot;
    Handle<ui::Label> mLabelContent;
    Handle<ui::Table> mTableContent;
};

}  // namespace brisolet
