#pragma once

#include <string>

#include "data/player/player_data.h"
#include "shell/window/window.h"
#include "ui/fwd.h"

namespace brisolet {

/// The four lines that describe an order, each with its caption.
struct OrderFacts {
    explicit OrderFacts(const PayData& order);

    std::string Number;
    std::string Goods;
    std::string Time;
    std::string State;
};

/// One order, and what the player can do about its state.
class PayOrderDetailWnd final : public BaseWindow {
public:
    void Bind(PayData payData) { mPayData = std::move(payData); }

private:
    void OnCreate() override;
    void OnFirstFrame() override { Init(); }
    void Init();

    PayData mPayData;
    Handle<ui::Label> mLabel1, mLabel2, mLabel3, mLabel4;
    Handle<ui::Label> mLabelContent;  ///< what the player can do about the order's state
};

}  // namespace brisolet
