/*
 * Lists the payment order windows as samples tied to no particular scene; only the detail window
 * needs an order bound to it.
 */
#include "drive/window_sample.h"
#include "publisher/orders/pay_order_detail_wnd.h"
#include "publisher/orders/pay_order_wnd.h"
#include "publisher/orders/pay_waiting_wnd.h"

namespace brisolet::drive {
namespace {

void ShowUnansweredOrder(PayOrderDetailWnd& window) {
    // The time is read at each call, not once at startup.
    window.Bind({.OrderNo = "00000000-0000-4000-8000-000000000000-1", .PayingId = 3, .Time = Now()});
}

const WindowSample kSamples[] = {
    WindowSample::Of<PayWaitingWnd>(),
    WindowSample::Of<PayOrderWnd>(),
    WindowSample::Of<PayOrderDetailWnd>(WindowSample::kAnyScene, ShowUnansweredOrder),
};

}  // namespace
}  // namespace brisolet::drive
