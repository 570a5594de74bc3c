#pragma once

#include <string_view>

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

struct ItemBase;

enum class EUseItemWndStyle { ITEM, ITEM_BUY };

/// Offers one item, to use or to buy. What the answers mean is up to the opener.
class UseItemWnd final : public BaseWindow {
public:
    using OnClickConfirmHandler = Callback;
    using OnClickCancleHandler = Callback;
    using OnClickVideoHandler = Callback;

    OnClickConfirmHandler ConfirmHandler;
    OnClickCancleHandler CancleHandler;  ///< the window stays open after it
    OnClickVideoHandler VideoHandler;

    /// The texts are localized already. With `autoClose` it closes after the confirm or the video handler.
    void SetMessage(std::string_view title, std::string_view content, EUseItemWndStyle style, bool autoClose,
                    int itemId);
    void SetWindowStyle(EUseItemWndStyle style, int itemId);
    /// Shows the player's diamonds anew.
    void UpdateZuan();
    void AddVideoReward() { Accept(VideoHandler); }

private:
    void OnCreate() override;
    void OnClickButtonVideo();
    /// The question is a key with a place for the item's name, so that each language can word it.
    void Ask(std::string_view question, const ItemBase& item);
    void Accept(const Callback& handler);

    Handle<ui::Label> mLabelTitle;
    Handle<ui::Label> mLabelContent;
    Handle<Object> mButtonConfirm;
    Handle<Object> mButtonCancel;
    Handle<Object> mButtonVideo;
    Handle<Object> mItemControl;
    Handle<ui::Label> mButtonLabelConfirm;
    Handle<ui::Sprite> mSpriteIcon;
    Handle<Object> mSpriteNum;
    Handle<ui::Label> mLabelNum;
    Handle<Object> mSpritePrice;
    Handle<ui::Label> mLabelPrice;
    Handle<Object> mSpriteResource;
    Handle<ui::Label> mSpriteResourceLabel;
    bool mAutoClose = false;
};

}  // namespace brisolet
