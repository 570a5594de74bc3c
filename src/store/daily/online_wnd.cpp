/*
 * Lists the gifts for time played and counts down to the current one. `OnlineId` alone marks
 * progress: steps below it are taken, the equal one is running and those above it wait. `Init`
 * builds the rows and remembers the running step's label, which `OnFrame` then rewrites. A claim
 * moves `OnlineId` on, and the rows are rebuilt once the effect has played.
 */
#include "store/daily/online_wnd.h"

#include "data/player_data_manager.h"
#include "data/tables.h"
#include "shell/scene_helper.h"
#include "store/claims.h"
#include "ui/label.h"
#include "ui/layout/grid.h"
#include "ui/sprite.h"

namespace brisolet {

void OnlineWnd::OnCreate() {
    mItemGrid = Find<ui::Grid>("AnchorCenter/Grid");
    mItemControl = mItemGrid->Find("ItemControl");
    mItemControl->SetActive(false);
    mEffect = Find("AnchorCenter/Effect");
    mEffect->SetActive(false);
    On("OnClickButtonGet", &OnlineWnd::OnClickButtonGet);
    On("OnClickButtonClose", Window<OnlineWnd>::Close);
}

void OnlineWnd::Init() {
    // Steps count from 1, so an unset 0 becomes 1. The reference writes this into the player's
    // data.
    if (int& current = Player().OnlineData().OnlineId; current == 0) current = 1;
    mItemGrid->Clear();
    for (const OnlineBase& step : OnlineBaseManager::Instance().GetAllItem()) AddStep(step);
}

void OnlineWnd::AddStep(const OnlineBase& step) {
    const int current = Player().OnlineData().OnlineId;
    Object& item = mItemGrid->AddRow(*mItemControl, std::to_string(step.ID));
    WindowExtensions::SetUserData(item, &step);
    const auto name = At<ui::Label>(item, "LabelName");
    name->SetLocalized("在线{0}分钟奖励", step.Time);
    if (const auto gift = HeadlineOf(RewardBaseManager::Instance().GetItem(step.Reward))) {
        At<ui::Sprite>(item, "SpriteIcon/SpriteIcon")->SetSprite(gift->Icon);
        At<ui::Label>(item, "SpriteIcon/Label")->SetText(Localize("{0}{1}", Localize(gift->Name), gift->Text(false)));
    }
    At(item, "SpriteIcon/ToggleItem")->SetActive(step.ID < current);
    At(item, "SpriteIcon/Label")->SetActive(step.ID >= current);
    At(item, "SpriteIcon/Effect")->SetActive(step.ID == current && SceneHelper::CheckOnlineHight());
    if (step.ID != current) return;
    mCurrentLabel = name;
    mCurrentOnlineBase = &step;
}

void OnlineWnd::OnFrame() {
    constexpr float kRoundUp = 900;
    const auto& online = Player().OnlineData();
    // After a claim `OnlineId` is already one ahead of the remembered step until the rows are
    // rebuilt, and the old label is left alone meanwhile.
    if (!mCurrentLabel || mCurrentOnlineBase->ID != online.OnlineId) return;
    // The step's time is in minutes, the played time in seconds and `left` in milliseconds. With 5
    // minutes and 298.5 seconds played, 1500 are left; adding 900 and cutting to whole seconds
    // shows 00:02.
    const float left = std::ceil(static_cast<float>(mCurrentOnlineBase->Time) * 60'000 - online.Time * 1000);
    if (left > 0) {
        const auto seconds = static_cast<int>(std::fmod((left + kRoundUp) / 1000, 3600.0f));
        mCurrentLabel->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    } else {
        mCurrentLabel->SetText(Localize("可领取奖励"));
    }
    if (SceneHelper::CheckOnlineHight()) At(mCurrentLabel->GetObject(), "../SpriteIcon/Effect")->SetActive(true);
}

void OnlineWnd::OnClickButtonGet(Object& item) {
    auto& online = Player().OnlineData();
    const auto* step = WindowExtensions::GetUserData<OnlineBase>(item);
    if (!step || step->ID != online.OnlineId || !SceneHelper::CheckOnlineHight()) return;

    mEffect->SetActive(true);
    At(item, "SpriteIcon/Effect")->SetActive(false);
    // The clock restarts with each step, so the times don't add up across steps: a 10-minute step
    // after a 5-minute one takes ten more minutes.
    online = {.OnlineId = online.OnlineId + 1, .Time = 0};
    const RewardBase* gift = RewardOfClaim("OnlineWnd", step->Reward);
    Claim(gift);
    ShowClaimLater(gift, {this, &OnlineWnd::Init});
}

}  // namespace brisolet
