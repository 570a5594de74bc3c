#pragma once

#include <array>

#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

struct LiBaoPayBase;

/// Offers one gift pack. The delivery of any gift pack closes it.
class LiBaoWnd final : public BaseWindow {
public:
    /// A pay id without a row leaves the window unfilled and its button inert.
    void Bind(int id);

private:
    void OnCreate() override;

    const LiBaoPayBase* mLiBaoPayBase = nullptr;
    Handle<ui::Grid> mItemGrid;   ///< the cells of an ordinary pack
    Handle<ui::Grid> mItemGrid1;  ///< those of a new player's pack
    std::array<Handle<Object>, 4> mItemControl;
    std::array<Handle<Object>, 3> mItemControl1;
    Handle<Object> mTextureBg;
    Handle<Object> mTextureBg1;
    Handle<ui::Label> mLabelTitle;
    Handle<ui::Label> mLabelPriceNow;  ///< the layout's own; the price is on the button
    Handle<ui::Label> mLabelPriceOld;
    Handle<ui::Label> mLabelZhe;
    Handle<ui::Label> mLabelPrice;
};

}  // namespace brisolet
