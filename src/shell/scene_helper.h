#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/tables/level_rows.h"

namespace brisolet {

/// What one scene hands to the next. None of it is saved, and a one-shot value is reset by its reader.
class SceneHelper {
public:
    // Where the player is.
    static inline const LevelSetup* CurrentScene = nullptr;
    static inline const ChapterBase* mChapterBase = nullptr;  ///< the chapter whose map was entered last
    static inline const ChapterBase* mChapterLast = nullptr;  ///< the last open chapter, events aside
    static inline int EnterHuoDongId = 0;                     ///< the event whose map was entered last

    // For the next level or upgrade scene.
    static inline std::array<bool, 3> ItemUse{};    ///< boosters in force, in the order of `Consts::USE_ITEMS_ID`
    static inline std::vector<int> NewOpenMachine;  ///< unlocked since a level last started
    static inline std::vector<int> NewOpenMachineUpgrade;  ///< unlocked since the upgrade scene last did
    static inline int LevelFailCount = 0;                  ///< ordinary levels lost since the last first pass

    // The last level's outcome, for the map.
    static inline int WinLevelGold = 0;
    static inline int WinLevelGem = 0;
    static inline int OldGold = 0;  ///< what the resource bar counts up from
    static inline int OldGem = 0;
    static inline int LastWinLevel = 0;
    static inline int TiaoZhanChestId = 0;  ///< the chest of the challenge being played
    static inline bool failToCity = false;  ///< the level was left without a win
    static inline bool FailToRetryLevel = false;

    // What the next map is to show.
    static inline int FromLevelWndToUpgrade = 0;  ///< the level whose start window led to the upgrade scene
    static inline bool NewLogin = false;
    static inline bool NewChapterOpen = false;
    static inline bool NewLiBaoOpen = false;   ///< a gift pack has not been looked at yet
    static inline bool NeedViewLiBao = false;  ///< the HUD is to press its gift-pack button once
    static inline int ViewLiBaoId = 0;
    static inline bool EnterHuoDongSceneFirst = false;

    // Kept by the result windows: how often in a row each kind of loss showed its first offer, and how many
    // results the overseas build has shown.
    static inline int FightFailLiBaoCountMoney = 0;
    static inline int FightFailLiBaoCountNoTime = 0;
    static inline int FightFailLiBaoCountTime = 0;
    static inline int FightFinishCount = 0;

    static bool IsNoOverCookInForce() { return ItemUse[0]; }
    static bool IsDoubleGoldInForce() { return ItemUse[1]; }
    static bool IsQuickCookInForce() { return ItemUse[2]; }
    /// Ends the boosters.
    static void Clear() { ItemUse = {}; }
    /// Takes the booster of that slot from the backpack, if there is one, and puts it in force. The caller saves.
    static void UseItem(int slot, int levelId);
    static bool ViewLiBao(int id);

    /// That of `mChapterBase`, whose purse pays and is paid; 1 before there is one.
    static int ChapterId();
    /// The picture of that chapter's coin.
    static std::string GoldSprite();
    static bool IsChapterOpen(const ChapterBase& chapter);
    static void InitAllChapterBase();
    static void InitLastChapterBase();

    // The red dots of the sign-in gift, the online-time gift and the wheel's free turn.
    static bool CheckDailyHight();
    static bool CheckOnlineHight();
    static bool CheckChouJiangHight();

    /// Starts, ends and restarts the events as the online date says, and lists those that run. Not saved here.
    static std::vector<int> GetHuoDongListNow();

    /// How many first, second and third sub-levels are passed in a chapter, or with 0 in all of them.
    /// The answer is also kept in `computerStarLevels`.
    static std::array<int, 3> ComputerStarLevel(int chapter);
    static inline std::array<int, 3> computerStarLevels{};
};

}  // namespace brisolet
