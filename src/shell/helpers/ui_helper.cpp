/*
 * Answers small questions for the rest of the shell: how a quality looks, how a time reads, which
 * video settings belong to the channel and how long a video has to wait. It also flies icons and
 * shows message boxes. Two functions keep state between calls: the cooldown cached in Consts and
 * the time of the last video check.
 */
#include "shell/ui_helper.h"

#include "data/consts.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/core/settings.h"
#include "engine/motion/tween.h"
#include "publisher/tromb_game_sdk.h"
#include "shell/dialogs/message_wnd.h"
#include "shell/main_script.h"
#include "ui/objects.h"

namespace brisolet {
namespace {

/// Full saturation and value.
Color FromHue(int hue) {
    // Spreads 0 to 359 over the six sixths of the colour circle, so both ends are red. Hue 120
    // gives about 2.006: red clamps to 0, green to 1, and blue is 0.006, almost pure green.
    const float sixths = static_cast<float>(hue) / 359 * 6;
    return {Clamp01(std::abs(sixths - 3) - 1), Clamp01(2 - std::abs(sixths - 2)), Clamp01(2 - std::abs(sixths - 4)), 1};
}

struct QualityLook {
    const Color& Colour;
    std::string_view Hex;
    std::string_view Name;
};

QualityLook LookOf(EItemQuality quality) {
    switch (quality) {
        case EItemQuality::GREEN: return {UIHelper::GREEN, "00FF02", "普通"};
        case EItemQuality::BLUE: return {UIHelper::BLUE, "FBFF00", "优秀"};
        case EItemQuality::PURPLE: return {UIHelper::PURPLE, "FF0000", "稀有"};
        case EItemQuality::ORANGE: return {UIHelper::ORANGE, "00EAFF", "神奇"};
        case EItemQuality::GOLD: return {UIHelper::GOLD, "E600FF", "传说"};
    }
    return {UIHelper::GREEN, "FFFFFF", "普通"};
}

}  // namespace

// The names stand for qualities, not hues: BLUE is yellow, PURPLE red, ORANGE cyan and GOLD
// magenta. The hex strings in LookOf agree with these and must change along with them.
const Color UIHelper::GREEN = FromHue(120);
const Color UIHelper::BLUE = FromHue(61);
const Color UIHelper::PURPLE = FromHue(359);
const Color UIHelper::ORANGE = FromHue(184);
const Color UIHelper::GOLD = FromHue(293);

std::string MinutesAndSeconds(Ticks left) {
    const int64_t seconds = std::max<Ticks>(left, 0) / kTicksPerSecond;
    // Hours are dropped: 3,725 seconds read 02:05.
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

std::string ClockText(Ticks left) {
    const int64_t seconds = std::max<Ticks>(left, 0) / kTicksPerSecond;
    // Hours run on past a day: 90,000 seconds read 25:00:00.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string CountdownText(Ticks left) {
    if (left < kTicksPerDay) return ClockText(left);
    return fmt::format("{}{}{}{}", left / kTicksPerDay, Localize("天"), left / kTicksPerHour % 24, Localize("小时"));
}

const ChannelUrlBase* FindChannelRow(std::string_view channel) {
    if (channel.empty()) return nullptr;
    for (const auto& row : ChannelUrlBaseManager::Instance().GetAllItem()) {
        const size_t point = row.Channel.find('.');
        const bool namesAnApp = point != std::string::npos && point > 0;
        // A point after the first character marks the row's channel as an app identifier, which is
        // compared with this app's own and not with the channel asked for. The first matching row
        // wins, so the table's order counts.
        if (row.Channel == (namesAnApp ? std::string_view(Settings::Text("app.identifier")) : channel)) return &row;
    }
    return nullptr;
}

std::string UIHelper::GetTime(int milliseconds) {
    const float seconds = static_cast<float>(milliseconds) * 0.001f;
    const int whole = static_cast<int>(seconds);
    // The fraction left over from the whole seconds is cut to milliseconds: 61,500 gives
    // 00:01:01.500.
    return fmt::format("{:02}:{:02}:{:02}.{:03}", whole / 3600, whole / 60 % 60, whole % 60,
                       static_cast<int>((seconds - static_cast<float>(whole)) * 1000));
}

void UIHelper::FlyIconAnim(Object& parent, const Object& icon, Vec3 from, Vec3 to, float fromScale, float toScale,
                           float flyTime, float delay, OnFlyIconAnimFinishHandler finished, bool unscaledTime) {
    constexpr float kScaleHeadStart = 0.1f;
    Object& copy = ui::AddChild(parent, icon);
    copy.SetPosition(from);
    copy.SetLocalScale({fromScale, fromScale, 0});
    copy.SetActive(true);
    // The scale ends 0.1 seconds before the move, so flyTime has to be longer than that. Both
    // share the delay and the clock, which makes the move the last to end and the one that cleans
    // up.
    Tween::Scale(copy, {toScale, toScale, 0}, flyTime - kScaleHeadStart).SetDelay(delay).InRealTime(unscaledTime);
    Tween::Move(copy, to, flyTime)
        .SetEase(EEase::OutCubic)
        .SetDelay(delay)
        .InRealTime(unscaledTime)
        .OnComplete([&copy, finished = std::move(finished)] {
            copy.Destroy();
            finished();
        });
}

void UIHelper::SetError(std::string_view text, OnErrorHandler confirmed) {
    Log::Info("UIHelpser.SetError: {}", text);
    MessageWnd::Notify(text)->ConfirmHandler = std::move(confirmed);
}

Color UIHelper::GetQualityColor(EItemQuality quality) {
    return LookOf(quality).Colour;
}

std::string_view UIHelper::GetQualityColorString(EItemQuality quality) {
    return LookOf(quality).Hex;
}

std::string_view UIHelper::GetQualityName(EItemQuality quality) {
    return LookOf(quality).Name;
}

Ticks UIHelper::GetVideoChouJiangCD() {
    // 0 means not worked out yet. The table is read once and the result kept; a missing row or a
    // time of 0 or less gives 4 hours.
    if (Consts::VIDEO_CHOUJIANG_CD == 0) {
        const auto* defaults = DefaultSettingBaseManager::Instance().GetItem(1);
        const int minutes = defaults ? defaults->ChouJiangTime : 0;
        Consts::VIDEO_CHOUJIANG_CD = minutes > 0 ? minutes * kTicksPerMinute : 4 * kTicksPerHour;
    }
    return Consts::VIDEO_CHOUJIANG_CD;
}

Ticks UIHelper::GetFreeDiamondVedioCD() {
    if (MainScript::mVideoType == 0) return 30 * kTicksPerSecond;
    return (TrombGameSDK::mSubChannel == "huawei" ? 10 : 2) * kTicksPerMinute;
}

bool UIHelper::CheckVideoIsReadyDelay() {
    // A refused call does not restart the wait: after a granted check, calls 1 and 2 seconds later
    // give false and true.
    if (Now() - videoCheckTime < 2 * kTicksPerSecond) return false;
    videoCheckTime = Now();
    return true;
}

std::string UIHelper::GetVideoId() {
    const ChannelUrlBase* row = FindChannelRow(TrombGameSDK::mSubChannel);
    // A row without a video id counts like no row.
    return row && !row->RewardVideoId.empty() ? row->RewardVideoId : Settings::Text("ads.default_video_id");
}

bool UIHelper::isUpgradeNeedZuan() {
    const std::string& channel = TrombGameSDK::mSubChannel;
    return Consts::GLOBAL_VERSION <= 0 && Player().UserAttrib().FirstSigninTime > 0 &&
           (channel == "oppo_single" || channel == "huawei" || channel == "vivo_single");
}

bool UIHelper::isGoogleAdChannel() {
    return Consts::GLOBAL_VERSION > 0 && TrombGameSDK::mSubChannel == "google_ad";
}

void UIHelper::BubbleSort(std::span<int> values) {
    std::ranges::sort(values);
}

}  // namespace brisolet
