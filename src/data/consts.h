#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"

namespace brisolet {

/// The values that more than one corner of the game reads.
class Consts {
public:
    // The build.
    static constexpr int VERSION_RES = 63;    ///< names the folder that content is downloaded from
    static constexpr int LIBAO_PLATFORM = 0;  ///< the second key of the pay tables
    static constexpr std::string_view APPLEID_CHINA = "brisolet";
    static constexpr std::string_view APPLEID_GLOBAL = "brisolet.global";
    static constexpr std::string_view APP_ID = APPLEID_CHINA;
    static inline int GLOBAL_VERSION = 0;                   ///< 0 domestic, 1 overseas; settled at start-up
    static inline std::string APP_IDENTIFIER_PurchaserAdd;  ///< before a pay id, it makes the store's product id
    static inline bool UpdateData = true;                   ///< start-up fetches the server's configuration and bundles
    static inline bool CheatMode = false;                   ///< for development: pass buttons, and next to no reports

    // Spans of time.
    static constexpr Ticks ONE_HOUR_TICKS = kTicksPerHour;
    static constexpr Ticks RESTORE_HEART_TICKS = 30 * kTicksPerMinute;
    static constexpr Ticks RESTORE_CAKE_TICKS = 4 * kTicksPerHour;
    static constexpr Ticks RESTORE_TIAOZHAN_TICKS = 4 * kTicksPerHour;
    static constexpr Ticks VIDEO_DIANSHI_CD = 2 * kTicksPerMinute;
    static constexpr Ticks NEW_PLAYER_LIBAO_TICKS = 7 * kTicksPerDay;
    static constexpr int ConstCommentTime = 86'400;  ///< seconds
    static inline Ticks VIDEO_CHOUJIANG_CD = 0;      ///< 0 until `UIHelper::GetVideoChouJiangCD` has read it

    // Items.
    /// The boosters, in the order in which they are shown.
    static constexpr std::array<int, 3> USE_ITEMS_ID{EItemId::NOOVERCOOK, EItemId::MONEYDOUBLE, EItemId::QUICKCOOK};
    static constexpr int ITEM_Cake_ID = EItemId::BANGBANGTANG;
    static constexpr int ITEM_Freeze_ID = EItemId::SUGER;

    // Pay ids. Those below the first gift pack's are diamond packs.
    static constexpr int kFirstGiftPackPayId = 100;
    static constexpr int kFirstWeeklyCardPayId = 1000;

    // The combo label at its three steps.
    static constexpr Color combo3Color = Rgb(0x14ff4f);
    static constexpr Color combo4Color = Rgb(0x148dff);
    static constexpr Color combo5Color = Rgb(0xe714ff);

    // The levels that unlock features.
    static constexpr int RANK_UNLOCK_LEVEL = 10050;
    static constexpr int VIDEO_UNLOCK_LEVEL = 10050;
    static constexpr int JIANGLI_UNLOCK_LEVEL = 10090;
    static constexpr int LIBAO_UNLOCK_LEVEL = 10120;
    static constexpr int TASK_UNLOCK_LEVEL = 10130;
    static constexpr int HUODONG_UNLOCK_LEVEL = 10200;
    static constexpr int COMMENT_UNLOCK_LEVEL = 10210;

    // Addresses: a "hosts.*" setting and a fixed path. With that host unset, the path alone.
    static std::string DownloadUrl();
    static std::string GetDownloadUrl(std::string_view name);
    static std::string ServerConfigUrl();
    static std::string ShareImageUrl();
    static std::string ShareWebUrl();
    static std::string OnlineTimeUrl();
    static std::string OnlineTimeUrl_QQ();
    static std::string OnlineTimeUrl_TaoBao();
    static std::string OnlineTimeUrl_Suning();

    // The packaged data.
    static std::string Path_StreamingAssetsPath_AssetBundleConfig();
    static std::string Path_StreamingAssetsPath_ServerConfigDefault();
    static std::string Path_StreamingAssetsPath_AssetBundles();

    /// `num` different numbers below `length`, or all of them if there aren't as many.
    static std::vector<int> getRandomIntList(int length, int num);
    /// `num` elements of `src`, none drawn twice. `src` is the work space, and is left scrambled.
    static std::vector<int> getRandomIntList(std::span<int> src, int num);

    /// `percent` is 0 at `start` and 1 at `end`.
    static Vec3 GetBetweenPoint(Vec3 start, Vec3 end, float percent);
    /// `origin` turned by `angle` degrees about the `axis` through `point`.
    static Vec3 V3RotateAround(Vec3 origin, Vec3 point, Vec3 axis, float angle);

    /// For designers: logs whatever looks wrong in the map points of `LevelSetup`.
    static void CheckLevelSetup();
};

}  // namespace brisolet
