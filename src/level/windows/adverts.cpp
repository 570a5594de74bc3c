/*
 * Decides when a player meets adverts around a level. Both entry points get their terms from
 * AdvertSettings, whose null means no adverts. The rescue video depends on the player's level and
 * the time since the last one, the interstitial on a running count of results.
 */
#include "level/windows/adverts.h"

#include "data/consts.h"
#include "data/player_data_manager.h"
#include "data/tables.h"
#include "engine/motion/tween.h"
#include "shell/main_script.h"
#include "shell/scene_helper.h"
#include "shell/ui_helper.h"

namespace brisolet {
namespace {

constexpr int kMostYuanPaid = 5;
/// Whoever has watched this many videos today is spared interstitials.
constexpr int kEnoughVideos = 8;
constexpr float kInterstitialDelay = 1;

/// Null when this player is shown no adverts.
const DefaultSettingBase* AdvertSettings() {
    if (Consts::GLOBAL_VERSION < 1 || UIHelper::GetPaidRMB() > kMostYuanPaid) return nullptr;
    return DefaultSettingBaseManager::Instance().GetItem(1);
}

/// 0 or less is never.
int InterstitialPeriod(const DefaultSettingBase& settings) {
    if (UIHelper::isGoogleAdChannel()) return settings.ChaPing2;
    return Player().UserAttrib().VideoWatchCount < kEnoughVideos ? settings.ChaPing : 0;
}

}  // namespace

bool IsRescueVideoOnOffer() {
    const DefaultSettingBase* settings = AdvertSettings();
    if (!settings || !MainScript::PlayVideoIsReady() || settings->FreeRelive.size() < 2) return false;
    // The second list replaces the first only when it is complete; a shorter one falls back to the
    // first, already checked above.
    const bool secondTerms = UIHelper::isGoogleAdChannel() && settings->FreeRelive2.size() >= 2;
    const auto& terms = secondTerms ? settings->FreeRelive2 : settings->FreeRelive;
    const int minutesBetween = terms[0];
    const int lastLevel = terms[1];
    const auto& user = Player().UserAttrib();
    // A last level of 0 means no upper limit.
    return (lastLevel == 0 || user.Level <= lastLevel) &&
           Now() - user.VideoFreeAlive >= minutesBetween * kTicksPerMinute;
}

void OfferInterstitial() {
    if (Consts::GLOBAL_VERSION < 1) return;
    // Counted before the settings are looked at, so results without adverts count too. With a
    // period of 3, the 3rd, 6th and 9th results qualify.
    const int results = ++SceneHelper::FightFinishCount;
    const DefaultSettingBase* settings = AdvertSettings();
    const int period = settings ? InterstitialPeriod(*settings) : 0;
    if (period <= 0 || results % period != 0) return;
    Tween::AfterRealTime(&*MainScript::Instance, kInterstitialDelay, MainScript::ShowInterstitial);
}

}  // namespace brisolet
