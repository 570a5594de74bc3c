/*
 * Fills a scrolling list with a row for each purchase order and opens the detail window from a
 * row's button. OnCreate hides the row that serves as the template. Init rebuilds the whole list
 * from the player's data, on the first frame and again at each reopening.
 */
#include "publisher/orders/pay_order_wnd.h"

#include "data/player_data_manager.h"
#include "publisher/orders/pay_order_detail_wnd.h"
#include "ui/label.h"
#include "ui/layout/grid.h"

namespace brisolet {

void PayOrderWnd::OnCreate() {
    mGrid = Find<ui::Grid>("Scroll View/Grid");
    mItemControl = Find("Scroll View/Grid/ItemControl");
    mItemControl->SetActive(false);
    On("OnClickButtonGot", &PayOrderWnd::OnClickButtonGot);
    On("OnClickButtonClose", Window<PayOrderWnd>::Close);
}

void PayOrderWnd::OnWindowReopen() {
    BaseWindow::OnWindowReopen();
    Init();
}

void PayOrderWnd::Init() {
    mGrid->Clear();
    const auto& orders = Player().PayDatas().List;
    // New orders are appended to the list, so walking it backwards puts the newest on top.
    for (auto order = orders.rbegin(); order != orders.rend(); ++order) {
        const OrderFacts facts(*order);
        Object& row = mGrid->AddRow(*mItemControl, order->OrderNo);
        // A copy, because a cloud save may replace the record while the list is open.
        WindowExtensions::SetUserData(row, *order);
        At<ui::Label>(row, "LabelName")->SetText(facts.Number);
        At<ui::Label>(row, "LabelDesc")->SetText(facts.Goods + "\n" + facts.Time + "\n" + facts.State);
    }
    mGrid->Reposition();
    ShowChild("AnchorCenter/LabelEmpty", orders.empty());
}

void PayOrderWnd::OnClickButtonGot(Object& sender) {
    // The button's parent is the row, which carries the order that Init stored on it.
    const auto* holder = sender.Parent()->Get<UserData>();
    if (holder) Window<PayOrderDetailWnd>::OpenInPlaceOf(*this)->Bind(std::any_cast<PayData>(holder->Data));
}

}  // namespace brisolet
