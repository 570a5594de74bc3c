#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"
#include "data/tables/reward_rows.h"
#include "engine/core/date_time.h"
#include "engine/scene/object.h"
#include "ui/fwd.h"

namespace brisolet {

struct HuoDongBase;
struct LiBaoPayBase;

/// One of the things in a reward, as a cell shows it.
struct RewardPart {
    enum class EKind { Diamonds, Gold, Item, UnlimitedHearts };

    /// "+5" or "+30min", or the same with the name.
    std::string Text(bool withName) const;
    /// The cell has "Sprite/Label" and "Sprite/SpriteIcon".
    void ShowIn(const Object& cell, bool withName) const;

    EKind Kind{};
    std::string Icon;
    std::string Name;  ///< a key
    int Amount = 0;
};

/// In the order of the kinds.
std::vector<RewardPart> PartsOf(const RewardBase& reward);

/// What many screens share.
class UIHelper {
public:
    using OnFlyIconAnimFinishHandler = Callback;
    using OnErrorHandler = Callback;

    /// The colours of the item qualities, by hue out of 359. Their names don't follow their hues.
    static const Color GREEN;   ///< 120, green
    static const Color BLUE;    ///< 61, yellow
    static const Color PURPLE;  ///< 359, red
    static const Color ORANGE;  ///< 184, cyan
    static const Color GOLD;    ///< 293, magenta

    // Reward cells (helpers/rewards.cpp). A cell has "Sprite/Label" and "Sprite/SpriteIcon". The kinds come
    // in the order diamonds, gold, items, unlimited hearts.

    static int ComputerRewardSize(const RewardBase& reward);
    /// Replaces the grid's rows. A `length` of 0 or less is no limit.
    static void FillRewardLiBao(const RewardBase& reward, ui::RowLayout& grid, const Object& cellTemplate,
                                bool withNames, int startIndex = 0, int length = 0);
    /// Shows the reward's first kind in a cell that is there already.
    static void SetRewardLiBao(const RewardBase& reward, const Object& cell, bool withNames);
    static RewardBase MakeRandomChestReward(int draws);
    static RewardBase RewardBasePlus(const RewardBase& first, const RewardBase& second);
    static RewardBase RewardBaseDouble(const RewardBase& reward);
    static RewardBase RewardBaseTriple(const RewardBase& reward);

    // Prices (helpers/prices.cpp). A discount is the tenths of the full price that are still to pay.

    static std::vector<const LiBaoPayBase*> FindLiBaoByGroup(int group);
    static std::string GetLocalPrice(int payId, std::string_view price, std::string_view secondPrice);
    /// The price before the discount.
    static std::string GetLocalPriceZhe(int payId, std::string_view price, std::string_view secondPrice, int discount);
    static std::string GetZheText(int discount);
    static std::string BuildProductId(int payId);
    static int ParseProductId(std::string_view productId);
    static std::string GetLocalPriceString(int payId);
    static float GetLocalPriceFloat(int payId);
    static std::string GetLocalPriceCountry(int payId);
    /// All that the player has paid, in whole yuan.
    static int GetPaidRMB();
    static std::string GetPayDataStateString(EPayDataType state);

    // The rest (helpers/ui_helper.cpp)

    static DateTime GetTodayZeroTime(DateTime date) { return date.Date(); }
    static DateTime GetYestodayZeroTime(DateTime date) { return date.Date().AddDays(-1); }
    static DateTime GetDayBeforYestodayZeroTime(DateTime date) { return date.Date().AddDays(-2); }
    static DateTime GetTomorrowZeroTime(DateTime date) { return date.Date().AddDays(1); }
    /// "01:02:03.004"
    static std::string GetTime(int milliseconds);

    /// A copy of the icon, made under `parent`, flies between two world points and is gone.
    static void FlyIconAnim(Object& parent, const Object& icon, Vec3 from, Vec3 to, float fromScale, float toScale,
                            float flyTime, float delay, OnFlyIconAnimFinishHandler finished = {},
                            bool unscaledTime = false);
    /// The one-button error box, with a text that is already localized.
    static void SetError(std::string_view text, OnErrorHandler confirmed = {});

    /// The window that suits the event's type; none for null (store/events/event_wnd.cpp).
    static void OpenHuoDongWnd(const HuoDongBase* event);

    static Color GetQualityColor(EItemQuality quality);
    static std::string_view GetQualityColorString(EItemQuality quality);
    /// A key.
    static std::string_view GetQualityName(EItemQuality quality);

    static Ticks GetVideoChouJiangCD();
    static Ticks GetFreeDiamondVedioCD();
    /// When a video last paid diamonds in this run.
    static inline Ticks mButtonVideoDelay = 0;
    /// True at most once in two seconds.
    static bool CheckVideoIsReadyDelay();
    static std::string GetVideoId();
    /// Whether machine upgrades also cost diamonds.
    static bool isUpgradeNeedZuan();
    static bool isGoogleAdChannel();
    static void BubbleSort(std::span<int> values);

private:
    static inline Ticks videoCheckTime = 0;
};

/// "09:59", without the hours.
std::string MinutesAndSeconds(Ticks left);
/// "05:09:59". The hours don't wrap.
std::string ClockText(Ticks left);
/// The same below one day; from there on in days and hours.
std::string CountdownText(Ticks left);

/// The first row of the channel table for this application, or else for that channel; null without a channel.
/// A row names the application when its first point comes after its first character.
const struct ChannelUrlBase* FindChannelRow(std::string_view channel);

}  // namespace brisolet
