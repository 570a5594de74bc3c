/*
 * Sends the typed gift code off at a press of the verify button, at most once in three seconds,
 * behind a waiting window that is given 120 seconds.
 */
#include "store/reward_code_wnd.h"

#include "data/network_manager.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "publisher/orders/pay_waiting_wnd.h"
#include "shell/main_script.h"
#include "shell/ui_helper.h"
#include "ui/text/text_input.h"

namespace brisolet {

void RewardCodeWnd::OnCreate() {
    mInput = Find<ui::TextInput>("AnchorCenter/SpriteInput");
    On("OnClickButtonVerify", &RewardCodeWnd::OnClickButtonVerify);
    On("OnClickButtonClose", Window<RewardCodeWnd>::Close);
}

void RewardCodeWnd::OnClickButtonVerify() {
    constexpr double kSecondsBetweenPresses = 3;
    constexpr int kWaitSeconds = 120;
    if (Time::RealSeconds() - mPressTime < kSecondsBetweenPresses) {
        return UIHelper::SetError(Localize("您点击太快啦，请稍后再试!"));
    }
    // Set only on an accepted press, so presses refused within the three seconds do not lengthen
    // the wait.
    mPressTime = Time::RealSeconds();
    Window<PayWaitingWnd>::Open()->BindTimeOutS(kWaitSeconds);
    MainScript::Instance->StartRoutine(Network().GetCheckRewardCode(std::string(Trim(mInput->Text()))));
}

}  // namespace brisolet
