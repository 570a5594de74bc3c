#pragma once

namespace brisolet {

// Tables and save files hold these as numbers, so a field may carry a value that has no name here.

enum class ESceneType {
    NONE,
    STARTUP,
    LOGIN,
    MAIN,  ///< a chapter map
    UPGRADE,
    INGAME,
    INGAME_TZ,  ///< a challenge level
    WORLD,
    HUODONG_BIGMAP,  ///< an event's map
    INGAME_HUODONG,  ///< an event level
};

enum class ELevelSetupTargetType { money = 1, dishes, likes, combo };
enum class ELevelSetupLimitType { none, dont_use_trash, not_overcook, not_away_visitors, not_all };
enum class EChapterType { NONE, HUODONG };
enum class ERegionMachineBaseType { FRY = 0, PLATE = 1, FOOD = 3, ADD = 4, ADD_RAW = 5 };
enum class EChapterChestBaseType { RESTAURANT, TREASUREBOX, CAKEMACHINE, CHAPTEREND, TIAOZHAN, HUODONG };

/// The state of a chest. Only those up to `OPEN3STAR` are ever set.
enum class EChapterChestType {
    NONE,  ///< locked
    CANOPEN,
    OPENING,
    OPEN,
    OPEN3STAR,  ///< open, and at its best: fully upgraded, a batch ready or a challenge waiting
    CANOPEN2,
    OPENING2,
    OPEN2,
    CANOPEN3,
    OPENING3,
    OPEN3,
};

enum class EItemMain { NONE, EQUIPMENT, VEHICLE };
/// The slot that a piece of equipment takes.
enum class EItemSub { NONE };
enum class EItemQuality { GREEN = 1, BLUE, PURPLE, ORANGE, GOLD };

enum class EPayDataType {
    none = 0,  ///< no result yet
    success = 1,
    fail = 2,
    cancel = 4,
    successpay_waitverify = 5,
    successpay_verifyfail = 6,
};

// The rest name some of the ids of a table, and pass wherever such an id does.

/// `LevelSetup` ids.
struct EFixedSceneID {
    enum : int { STARTUP = 1000, LOGIN = 2000, MAIN = 3000, UPGRADE = 4000, WORLD = 5000, INGAME = 10110 };
};

/// `ItemBase` ids.
struct EItemId {
    enum : int {
        ADD_SECOND = 1000,
        ADD_CUSTOMER,
        QUICKCOOK,
        NOOVERCOOK,
        MONEYDOUBLE,
        SUGER,         ///< freeze
        BANGBANGTANG,  ///< lollipop
        RELIVE,
    };
};

/// The groups of `LiBaoPayBase`. The last three are offered after a lost level.
struct ELiBaoGroup {
    enum : int { NEW_PLAYER = 1, WEEKDAY, WEEKEND, GOLD_TARGET, CUSTOMER_COUNT, TIME_LIMIT };
};

/// The counters behind the achievements. A chapter's `AchievementId` is one more.
struct ETaskType {
    enum : int {
        QUICKCOOK_USED = 1,
        FREEZE_USED = 2,
        MONEYDOUBLE_USED = 3,
        NOOVERCOOK_USED = 4,
        ADD_CUSTOMER_USED = 5,
        ADD_SECOND_USED = 6,
        COMBOS_OF_2 = 8,
        COMBOS_OF_3 = 9,
        COMBOS_OF_4 = 10,
        LOLLIPOP_USED = 11,
        DISHES_SERVED = 12,
        DAILY_STAGES_CLAIMED = 13,
        DAYS_SIGNED_IN = 14,
        CHALLENGES_STARTED = 15,
        LIKES = 16,
        WIN_STREAK_NOBODY_ANGRY = 17,
        WIN_STREAK_NOTHING_BURNT = 18,
        WIN_STREAK_NOTHING_BINNED = 19,
        WIN_STREAK = 20,
        WIN_STREAK_TODAY = 21,
        TIPS_EARNED = 22,
        GOLD_EARNED = 23,
        GOLD_SPENT_ON_UPGRADES = 24,
        REGIONS_FULLY_UPGRADED = 25,
    };
};

/// What a daily task counts.
struct ETaskDailyType {
    enum : int { CUSTOMERS_SERVED = 1, DISHES_SERVED, LIKES, LEVELS_WON };
};

}  // namespace brisolet
