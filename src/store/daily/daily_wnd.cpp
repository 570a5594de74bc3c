/*
 * Draws the seven sign-in cards and pays the one that is due. `Init` runs on the first frame and
 * again after a claim: it looks for a running channel event, then draws the cards from the
 * player's sign-in count. Each card carries its table row as user data, and that is how a tap
 * finds its day. The event found while drawing decides whether the claim is doubled.
 */
#include "store/daily/daily_wnd.h"

#include "data/network_manager.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "publisher/tromb_game_sdk.h"
#include "shell/reports.h"
#include "store/claims.h"
#include "store/reward_wnd.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/tweens.h"

namespace brisolet {
namespace {

constexpr int kDaysInCycle = 7;
constexpr int kLastDayWithVideoOffer = 3;

const ChannelUrlBase* RowOfSubChannel() {
    const auto& rows = ChannelUrlBaseManager::Instance().GetAllItem();
    const auto row = std::ranges::find(rows, TrombGameSDK::mSubChannel, &ChannelUrlBase::Channel);
    // A row with a blank channel doesn't count as a match, even for a build whose sub-channel is
    // blank too.
    return row != rows.end() && !row->Channel.empty() ? &*row : nullptr;
}

}  // namespace

void DailyWnd::OnCreate() {
    for (int day = 1; day <= kDaysInCycle; ++day)
        mItemControl[day - 1] = Find(fmt::format("AnchorCenter/Grid/{}", day));
    mLabelTip = Find<ui::Label>("AnchorCenter/SpriteTip/Label");
    mEffect = Find("AnchorCenter/Effect");
    mEffect->SetActive(false);
    On("OnClickButtonGet", &DailyWnd::OnClickButtonGet);
    On("OnClickButtonClose", Window<DailyWnd>::Close);
}

void DailyWnd::Init() {
    ShowTip();
    for (int day = 1; day <= kDaysInCycle; ++day) {
        const DailyBase* row = DailyBaseManager::Instance().GetItem(day);
        if (row) ShowDay(*mItemControl[day - 1], *row);
    }
    ShowOverseasChef(GetObject(), "AnchorCenter/Texture");
}

// A channel's event is announced from the day before it starts.
void DailyWnd::ShowTip() {
    const auto& tip = mLabelTip;
    tip->SetLocalized("连续签到可以获得丰厚的奖励！记得每天来领奖励哦！");
    const ChannelUrlBase* event = RowOfSubChannel();
    const auto start = event ? DateTime::Parse(event->StartDate) : std::nullopt;
    // Without the online clock the dates can't be compared, so the standard tip stays.
    if (!start || event->Time < 1 || !Network().mIsOnlineDateTimeInit) return;

    const Ticks sinceStart = UIHelper::GetTodayZeroTime(Network().mOnlineDateTimeNow) - *start;
    // `Time` is in hours from the start. With a start at midnight on the 10th and 48 hours, the
    // 9th gives -24 and shows the text, the 10th and 11th give 0 and 24 and also double, and the
    // 12th gives 48 and is over.
    if (sinceStart < -kTicksPerDay || sinceStart / kTicksPerHour >= event->Time) return;
    tip->SetText(event->QianDaoHuoDongRemark);
    if (sinceStart < 0) return;
    mChannelUrlBase = event;
    mDoubleHuoDong = true;
}

void DailyWnd::ShowDay(Object& card, const DailyBase& day) {
    const auto& user = Player().UserAttrib();
    // `TodayDate` holds the sign-in count at the last claim. With a count of 3 and a `TodayDate`
    // of 2, days 1 and 2 are taken, 3 is due and 4 is still to come; claiming sets `TodayDate` to
    // 3, which turns card 3 to taken.
    const bool isDue = day.ID == user.SigninCount && user.TodayDate != user.SigninCount;
    const bool isTaken = day.ID <= user.SigninCount && !isDue;
    WindowExtensions::SetUserData(card, &day);
    At<ui::Label>(card, "LabelName")->SetLocalized("第{0}天", day.ID);
    if (const auto gift = HeadlineOf(RewardBaseManager::Instance().GetItem(day.Reward))) {
        const std::string name = Localize(gift->Name);
        At<ui::Sprite>(card, "SpriteIcon/SpriteIcon")->SetSprite(gift->Icon);
        At<ui::Label>(card, "SpriteIcon/Label")
            ->SetText(gift->Kind == RewardPart::EKind::Diamonds ? name + " " + gift->Text(false)
                                                                : Localize("{0}{1}", name, gift->Text(false)));
    }
    At<ui::Sprite>(card, "SpriteBg")->SetSprite(isTaken ? "1" : isDue ? "2" : "3");
    At(card, "ToggleItem")->SetActive(isTaken);
    At(card, "SpriteIcon/Label")->SetActive(!isTaken);
    At(card, "Effect")->SetActive(isDue);
    if (isDue) ui::RestartTweens(card);
}

void DailyWnd::OnClickButtonGet(Object& card) {
    auto& user = Player().UserAttrib();
    const auto* day = WindowExtensions::GetUserData<DailyBase>(card);
    // Only the due card gets past this. The claim below makes the last test true, so a second tap
    // during the effect pays nothing.
    if (!day || day->ID != user.SigninCount || user.TodayDate == user.SigninCount) return;

    mEffect->SetActive(true);
    ui::StopTweens(card);
    At(card, "Effect")->SetActive(false);
    const RewardBase* row = RewardOfClaim("DailyWnd", day->Reward);
    // The doubled reward is a value of its own, and `gift` points to it or to the table row. Grant
    // and pop-up both use `gift`, so they agree on the amount.
    const auto doubled = row && mDoubleHuoDong ? std::optional(UIHelper::RewardBaseDouble(*row)) : std::nullopt;
    const RewardBase* gift = doubled ? &*doubled : row;
    user.TodayDate = user.SigninCount;
    Claim(gift);
    ShowClaimLater(gift, {this, &DailyWnd::Init},
                   day->ID <= kLastDayWithVideoOffer ? RewardWnd::kDouble : RewardWnd::kPlain,
                   mChannelUrlBase ? mChannelUrlBase->QianDaoRewardRemark : "");
    Report("quest", "daily_checkin", {{"checkin_days", user.SigninCountTotal}});
}

}  // namespace brisolet
